/*
 * Saves the working directory, makes a folder with mkdtemp under the temporary directory and
 * enters it. The destructor goes back to the saved directory before removing the folder and its
 * contents.
 */
#include "tests/support/TemporaryWorkingDirectory.h"

#include <algorithm>
#include <cstdlib>

TemporaryWorkingDirectory::TemporaryWorkingDirectory() : m_previous(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessel-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, hence the writable pattern.data().
    m_path = mkdtemp(pattern.data());
    std::filesystem::current_path(m_path);
}

TemporaryWorkingDirectory::~TemporaryWorkingDirectory() {
    std::filesystem::current_path(m_previous);
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> TemporaryWorkingDirectory::ListNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
