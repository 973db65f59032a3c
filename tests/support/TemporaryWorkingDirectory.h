// TemporaryWorkingDirectory: makes a fresh empty directory the working directory of a test and
// removes it afterwards, so tests that write files in the working directory never meet each other.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class TemporaryWorkingDirectory {
public:
    TemporaryWorkingDirectory();
    ~TemporaryWorkingDirectory();
    TemporaryWorkingDirectory(const TemporaryWorkingDirectory&) = delete;
    TemporaryWorkingDirectory& operator=(const TemporaryWorkingDirectory&) = delete;

    const std::filesystem::path& GetPath() const { return m_path; }

    // The names of the entries directly inside, sorted.
    std::vector<std::string> ListNames() const;

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};
