// SteamTestSession.cpp: the sandbox's accounts and the common request sequences.
#include "tests/platform/steam/SteamTestSession.h"

#include "tests/platform/steam/AnswerCatcher.h"

void SteamTestSession::SetUp() {
    ASSERT_TRUE(m_sandbox.IsReady());
    m_dataDirectory = m_sandbox.GetDataDirectory();
    ASSERT_TRUE(m_sandbox.AddAccount(k_alice, "Alice"));
    ASSERT_TRUE(m_sandbox.AddAccount(k_bob, "Bob"));
}

bool SteamTestSession::StartSession() {
    return SteamAPI_Init();
}

bool SteamTestSession::PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        SteamAPI_RunCallbacks();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void SteamTestSession::Pump(int runs) {
    for (int i = 0; i < runs; ++i)
        SteamAPI_RunCallbacks();
}

PublishedFileId_t SteamTestSession::CreateItem() {
    AnswerCatcher<CreateItemResult_t> created;
    created.Bind(SteamUGC()->CreateItem(k_app, k_EWorkshopFileTypeCommunity));
    if (!PumpUntil([&] { return created.count == 1; }) || created.record.m_eResult != k_EResultOK)
        return 0;
    return created.record.m_nPublishedFileId;
}

EResult SteamTestSession::Submit(PublishedFileId_t item, Submission submission) {
    if (submission.preview.empty())
        submission.preview = MakeFile("preview" + std::to_string(++m_files) + ".png", 2000);
    if (submission.content.empty()) {
        submission.content = WorkPath("content" + std::to_string(++m_files));
        MakeFile("content" + std::to_string(m_files) + "/level.map", 300);
    }
    ISteamUGC* ugc = SteamUGC();
    const UGCUpdateHandle_t update = ugc->StartItemUpdate(k_app, item);
    ugc->SetItemTitle(update, submission.title.c_str());
    ugc->SetItemDescription(update, submission.description.c_str());
    ugc->SetItemVisibility(update, submission.visibility);
    ugc->SetItemPreview(update, submission.preview.c_str());
    ugc->SetItemContent(update, submission.content.c_str());
    AnswerCatcher<SubmitItemUpdateResult_t> submitted;
    submitted.Bind(ugc->SubmitItemUpdate(update, submission.changeNote.c_str()));
    if (!PumpUntil([&] { return submitted.count == 1; }))
        return k_EResultTimeout;
    return submitted.record.m_eResult;
}
