// SessionTest.h: the session tests' fixture, and a working directory of a test's own.
#pragma once

#include "tests/platform/steam/SteamTestSession.h"

#include <filesystem>
#include <string>

class SessionTest : public SteamTestSession {};

// Runs a test body in another working directory and comes back.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::string& path) : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    ~WorkingDirectory() { std::filesystem::current_path(m_previous); }

private:
    std::filesystem::path m_previous;
};
