/*
 * Makes a uniquely named folder under the temporary directory, can enter it and can point the
 * temporary directory's variable at it. The destructor undoes the variable and the working
 * directory before removing the folder with everything in it.
 */
#include "tests/support/ScratchDirectory.h"

#include "platform/os/EnvironmentVariable.h"
#include "tests/support/TemporaryDirectoryVariable.h"
#include "tests/support/UniqueDirectory.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

ScratchDirectory::ScratchDirectory(Enter enter) {
    m_path = MakeUniqueDirectory("tessel-test-");
    if (enter == Enter::Yes) {
        m_previousWorkingDirectory = std::filesystem::current_path();
        std::filesystem::current_path(m_path);
    }
}

// The variable is put back first, then the working directory, so with Enter::Yes the process is no
// longer inside the folder when it is removed.
ScratchDirectory::~ScratchDirectory() {
    if (m_isTemporaryDirectory) {
        if (m_previousTemporaryDirectory) {
            EnvironmentVariable::Set(kTemporaryDirectoryVariable, *m_previousTemporaryDirectory);
        } else {
            EnvironmentVariable::Unset(kTemporaryDirectoryVariable);
        }
    }
    if (!m_previousWorkingDirectory.empty()) {
        std::filesystem::current_path(m_previousWorkingDirectory);
    }
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

void ScratchDirectory::UseAsTemporaryDirectory() {
    // Only the first call saves the previous value; a second call would otherwise save the scratch
    // path itself as the value to restore.
    if (!m_isTemporaryDirectory) {
        m_previousTemporaryDirectory = EnvironmentVariable::Get(kTemporaryDirectoryVariable);
        m_isTemporaryDirectory = true;
    }
    EnvironmentVariable::Set(kTemporaryDirectoryVariable, m_path);
}

std::string ScratchDirectory::Path(const std::string& name) const {
    return name.empty() ? m_path : m_path + "/" + name;
}

std::string ScratchDirectory::WriteFile(const std::string& name, const std::string& contents) const {
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // path comes back. The parent folder must exist already; otherwise nothing is written and the
    // path is still returned.
    std::ofstream(Path(name), std::ios::binary) << contents;
    return Path(name);
}

std::vector<std::string> ScratchDirectory::ListNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string ScratchDirectory::ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, since the stream iterator then starts at
    // its end.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
