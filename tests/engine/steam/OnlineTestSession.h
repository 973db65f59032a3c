// OnlineTestSession: a fixture that runs the online service against a fresh local Steam client.
//
// Each test gets a local Workshop sandbox of its own (accounts 1 "Alice", the default, and 2 "Bob";
// app 480), a log capture and a message-box interception. The service is started by the test;
// it is destroyed afterwards, and then the sandbox shuts the Steam session down, drops queued
// faults, restores the environment and removes its folders, so tests never see each other's state.
#pragma once

#include "engine/base/LogCapture.h"
#include "engine/steam/OnlineServiceSteam.h"
#include "platform/os/MessageBox.h"
#include "steam/steam_api.h"
#include "tests/support/WorkshopSandbox.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class OnlineTestSession : public ::testing::Test {
public:
    struct ItemToPublish {
        std::string title = "Castle";
        std::string description = "A castle on a hill.";
        ERemoteStoragePublishedFileVisibility visibility = k_ERemoteStoragePublishedFileVisibilityPublic;
        std::map<std::string, std::size_t> files = {{"level.map", 300}};  // the content folder
    };

protected:
    static constexpr AppId_t kApp = 480;
    static constexpr AccountID_t kAlice = 1;
    static constexpr AccountID_t kBob = 2;

    void SetUp() override;
    void TearDown() override;

    // Runs a command of the local client's admin program; returns its exit status.
    int Admin(const std::vector<std::string>& words) { return m_sandbox.Admin(words); }
    // Publishes items as the account for the app, in a Steam session of their own (call before
    // StartService). Returns the ids in order; 0 for an item that could not be published.
    std::vector<PublishedFileId_t> Publish(AccountID_t account, AppId_t app, const std::vector<ItemToPublish>& items);
    PublishedFileId_t Publish(AccountID_t account, const ItemToPublish& item);

    // Constructs the service and initialises it as the default account.
    OnlineServiceSteam& StartService();
    // Ticks the service until done holds; false when it does not within 30 seconds.
    bool TickUntil(const std::function<bool()>& done);
    void Tick(int count);

    // A file of `size` bytes at the path under the sandbox's "publisher" folder; returns its path.
    std::string MakeFile(const std::string& relative, std::size_t size) const {
        return m_sandbox.MakeFile(relative, size);
    }
    std::string WorkPath(const std::string& relative) const { return m_sandbox.WorkPath(relative); }
    const std::string& LogText() const { return m_log->GetText(); }
    // How many times text occurs in the log.
    std::size_t CountInLog(const std::string& text) const;

    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<MessageBox::Interception> m_boxes;
    std::unique_ptr<OnlineServiceSteam> m_service;
    // Last, so that it ends first: the Steam session before the log capture and the box interception.
    WorkshopSandbox m_sandbox{kApp};

private:
    int m_files = 0;
};

// The answers to one kind of request made directly on the platform.
template <class Record>
struct AnswerCatcher {
    CCallResult<AnswerCatcher, Record> call;
    int count = 0;
    Record record{};

    void Bind(SteamAPICall_t handle) { call.Set(handle, this, &AnswerCatcher::OnAnswer); }
    void OnAnswer(Record* answer, bool) {
        ++count;
        record = *answer;
    }
};
