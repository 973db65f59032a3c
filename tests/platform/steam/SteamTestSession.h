// SteamTestSession.h: a fixture with a fresh local client in a sandbox of its own.
//
// Sets up accounts 1 ("Alice", the default) and 2 ("Bob") and app id 480 through the environment,
// without starting the session (StartSession does). The sandbox removes everything afterwards and
// restores the environment, so tests do not see each other's state.
#pragma once

#include "steam/steam_api.h"
#include "tests/support/WorkshopSandbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

class SteamTestSession : public ::testing::Test {
public:
    struct Submission {
        std::string title = "Castle";
        std::string description = "A castle on a hill.";
        ERemoteStoragePublishedFileVisibility visibility = k_ERemoteStoragePublishedFileVisibilityPublic;
        std::string preview;  // empty: a fresh 2000-byte preview
        std::string content;  // empty: a fresh folder with one 300-byte map file
        std::string changeNote = "Initial creation update.";
    };

protected:
    static constexpr AppId_t k_app = 480;
    static constexpr AccountID_t k_alice = 1;
    static constexpr AccountID_t k_bob = 2;

    void SetUp() override;

    bool StartSession();
    // Runs callbacks until `done` holds; false if it does not within 30 seconds (a hung test).
    bool PumpUntil(const std::function<bool()>& done);
    // Runs callbacks `runs` times.
    void Pump(int runs);

    // A file of `size` bytes under the sandbox's "publisher" folder; returns its path.
    std::string MakeFile(const std::string& relative, std::size_t size) const {
        return m_sandbox.MakeFile(relative, size);
    }
    std::string WorkPath(const std::string& relative) const { return m_sandbox.WorkPath(relative); }

    // Creates an item (answered) and returns its id, 0 on failure.
    PublishedFileId_t CreateItem();
    // Submits and waits for the answer; returns its result.
    EResult Submit(PublishedFileId_t item, Submission submission);
    EResult Submit(PublishedFileId_t item) { return Submit(item, Submission()); }

    WorkshopSandbox m_sandbox{k_app};
    std::string m_dataDirectory;

private:
    int m_files = 0;
};
