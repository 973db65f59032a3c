// SteamTestSession.cpp: temporary folders, environment, and the common request sequences.
#include "SteamTestSession.h"

#include "AnswerCatcher.h"
#include "platform/steam/AccountStore.h"
#include "platform/steam/Store.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

void SteamTestSession::SetUp() {
    char pattern[] = "/tmp/brix-steam-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_root = pattern;
    m_dataDirectory = m_root + "/data";
    m_workDirectory = m_root + "/work";
    std::filesystem::create_directories(m_workDirectory);
    setenv("BRIX_STEAM_DATA_DIR", m_dataDirectory.c_str(), 1);
    setenv("SteamAppId", std::to_string(k_app).c_str(), 1);
    unsetenv("BRIX_STEAM_ACCOUNT");
    unsetenv("BRIX_STEAM_FAULTS");
    steamlocal::Store store;
    ASSERT_TRUE(store.Open(m_dataDirectory, true));
    steamlocal::AccountStore accounts(store);
    ASSERT_TRUE(accounts.SetUp(k_alice, "Alice"));
    ASSERT_TRUE(accounts.SetUp(k_bob, "Bob"));
}

void SteamTestSession::TearDown() {
    SteamAPI_Shutdown();
    SteamFaults_Clear();
    unsetenv("BRIX_STEAM_DATA_DIR");
    unsetenv("SteamAppId");
    unsetenv("BRIX_STEAM_ACCOUNT");
    unsetenv("BRIX_STEAM_FAULTS");
    std::error_code error;
    std::filesystem::remove_all(m_root, error);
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

std::string SteamTestSession::MakeFile(const std::string& relative, std::size_t size) {
    const std::filesystem::path path = WorkPath(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    for (std::size_t i = 0; i < size; ++i)
        file.put(static_cast<char>('a' + i % 26));
    return path.string();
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
