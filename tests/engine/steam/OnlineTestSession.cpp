/*
 * Implements the fixture's steps: adding the sandbox's accounts and the captures, publishing items
 * in a short Steam session of their own, starting the service, and ticking it until a condition
 * holds. Publishing and ticking use the same loop: check the condition, then pump or tick, sleep
 * 200 microseconds, and give up after 30 seconds. Publish has to run before StartService, because
 * it starts and shuts down its own Steam session and then sets SteamAppId back to the fixture's
 * app.
 */
#include "OnlineTestSession.h"

#include "platform/os/EnvironmentVariable.h"

#include <chrono>
#include <thread>

namespace {
// Pumps the platform's callbacks directly, for use while no service exists. The condition is
// checked before each pump, so a condition that already holds returns at once.
bool PumpPlatformUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        SteamAPI_RunCallbacks();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}
}  // namespace

void OnlineTestSession::SetUp() {
    // A failed assertion here ends SetUp early, and the test body is then skipped.
    ASSERT_TRUE(m_sandbox.IsReady());
    ASSERT_TRUE(m_sandbox.AddAccount(kAlice, "Alice"));
    ASSERT_TRUE(m_sandbox.AddAccount(kBob, "Bob"));
    m_log = std::make_unique<LogCapture>();
    m_boxes = std::make_unique<MessageBox::Interception>();
}

void OnlineTestSession::TearDown() {
    // Before the sandbox ends the Steam session.
    m_service.reset();
}

std::vector<PublishedFileId_t> OnlineTestSession::Publish(AccountID_t account, AppId_t app,
                                                          const std::vector<ItemToPublish>& items) {
    std::vector<PublishedFileId_t> ids;
    EnvironmentVariable::Set("BRIX_STEAM_ACCOUNT", std::to_string(account));
    EnvironmentVariable::Set("SteamAppId", std::to_string(app));
    EXPECT_TRUE(SteamAPI_Init());
    for (const ItemToPublish& item : items) {
        AnswerCatcher<CreateItemResult_t> created;
        created.Bind(SteamUGC()->CreateItem(app, k_EWorkshopFileTypeCommunity));
        // A creation that times out or fails records 0 for that item and moves on, which keeps ids
        // aligned with items.
        if (!PumpPlatformUntil([&] { return created.count == 1; }) || created.record.m_eResult != k_EResultOK) {
            ids.push_back(0);
            continue;
        }
        // m_files counts across all Publish calls, so each item gets its own folder and preview
        // (content1 and preview1.png for the first).
        const std::string content = "content" + std::to_string(++m_files);
        for (const auto& [name, size] : item.files) {
            MakeFile(content + "/" + name, size);
        }
        const std::string preview = MakeFile("preview" + std::to_string(m_files) + ".png", 2000);
        const UGCUpdateHandle_t update = SteamUGC()->StartItemUpdate(app, created.record.m_nPublishedFileId);
        SteamUGC()->SetItemTitle(update, item.title.c_str());
        SteamUGC()->SetItemDescription(update, item.description.c_str());
        SteamUGC()->SetItemVisibility(update, item.visibility);
        SteamUGC()->SetItemPreview(update, preview.c_str());
        SteamUGC()->SetItemContent(update, WorkPath(content).c_str());
        AnswerCatcher<SubmitItemUpdateResult_t> submitted;
        submitted.Bind(SteamUGC()->SubmitItemUpdate(update, "Initial creation update."));
        const bool published =
            PumpPlatformUntil([&] { return submitted.count == 1; }) && submitted.record.m_eResult == k_EResultOK;
        ids.push_back(published ? created.record.m_nPublishedFileId : 0);
    }
    // The session ends, and the environment returns to the default account with the fixture's app
    // id.
    SteamAPI_Shutdown();
    EnvironmentVariable::Unset("BRIX_STEAM_ACCOUNT");
    EnvironmentVariable::Set("SteamAppId", std::to_string(kApp));
    return ids;
}

PublishedFileId_t OnlineTestSession::Publish(AccountID_t account, const ItemToPublish& item) {
    return Publish(account, kApp, {item}).front();
}

OnlineServiceSteam& OnlineTestSession::StartService() {
    m_service = std::make_unique<OnlineServiceSteam>();
    m_service->Init();
    return *m_service;
}

bool OnlineTestSession::TickUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        // StartService must have run first. The condition is checked before each tick.
        m_service->Tick();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void OnlineTestSession::Tick(int count) {
    // Ticks exactly count times, without sleeping or checking anything; zero or a negative count
    // does nothing.
    for (int i = 0; i < count; ++i) {
        m_service->Tick();
    }
}

std::size_t OnlineTestSession::CountInLog(const std::string& text) const {
    std::size_t count = 0;
    // Each new search starts at at + 1, so overlapping matches are counted: "aa" occurs twice in
    // "aaa".
    for (std::size_t at = LogText().find(text); at != std::string::npos; at = LogText().find(text, at + 1)) {
        ++count;
    }
    return count;
}
