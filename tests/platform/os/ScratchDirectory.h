// ScratchDirectory: a fresh empty directory for one test, removed with everything in it afterwards.
// Optionally it is also the working directory while it exists.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class ScratchDirectory {
public:
    enum class Enter {
        No,
        Yes,
    };

    explicit ScratchDirectory(Enter enter = Enter::No) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessel-test-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
        if (enter == Enter::Yes) {
            m_previousWorkingDirectory = std::filesystem::current_path();
            std::filesystem::current_path(m_path);
        }
    }

    ~ScratchDirectory() {
        if (!m_previousWorkingDirectory.empty()) {
            std::filesystem::current_path(m_previousWorkingDirectory);
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    // The absolute path of a name inside the directory (the directory itself for "").
    std::string Path(const std::string& name = "") const { return name.empty() ? m_path : m_path + "/" + name; }

    // Writes a file inside the directory and returns its absolute path.
    std::string WriteFile(const std::string& name, const std::string& contents) const {
        std::ofstream(Path(name), std::ios::binary) << contents;
        return Path(name);
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

private:
    std::string m_path;
    std::filesystem::path m_previousWorkingDirectory;
};
