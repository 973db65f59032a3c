// SteamTestSession.h: a fixture with a fresh local client in a temporary data directory.
//
// Sets up accounts 1 ("Alice", the default) and 2 ("Bob") and app id 480 through the environment,
// without starting the session (StartSession does). Everything is removed afterwards and the
// environment restored, so tests do not see each other's state.
#pragma once

#include "platform/steam/steam_api.h"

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
    void TearDown() override;

    bool StartSession();
    // Runs callbacks until `done` holds; false if it does not within 30 seconds (a hung test).
    bool PumpUntil(const std::function<bool()>& done);
    // Runs callbacks `runs` times.
    void Pump(int runs);

    // A file of `size` bytes under the work folder; returns its path.
    std::string MakeFile(const std::string& relative, std::size_t size);
    std::string WorkPath(const std::string& relative) const { return m_workDirectory + "/" + relative; }

    // Creates an item (answered) and returns its id, 0 on failure.
    PublishedFileId_t CreateItem();
    // Submits and waits for the answer; returns its result.
    EResult Submit(PublishedFileId_t item, Submission submission);
    EResult Submit(PublishedFileId_t item) { return Submit(item, Submission()); }

    std::string m_dataDirectory;
    std::string m_workDirectory;

private:
    std::string m_root;
    int m_files = 0;
};
