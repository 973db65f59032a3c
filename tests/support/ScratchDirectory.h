// ScratchDirectory: a fresh empty directory for one test, removed with everything in it afterwards.
//
// It is made under the temporary directory ($TMPDIR, else /tmp; on Windows %TMP%). Made with
// Enter::Yes it is also the working directory while it exists, so tests that write files in the
// working directory never meet each other; the previous working directory comes back afterwards.
// UseAsTemporaryDirectory does the same for the temporary directory's variable, for code that
// makes its folders there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class ScratchDirectory {
public:
    enum class Enter {
        No,
        Yes,
    };

    explicit ScratchDirectory(Enter enter = Enter::No);
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    // Points the temporary directory's variable (TMPDIR, on Windows TMP) at the directory until it
    // is removed; the previous value (or none) comes back.
    void UseAsTemporaryDirectory();

    // The absolute path of a name inside the directory (the directory itself for "").
    std::string Path(const std::string& name = "") const;

    // Writes a file inside the directory and returns its absolute path.
    std::string WriteFile(const std::string& name, const std::string& contents) const;

    // The names of the entries directly inside, sorted.
    std::vector<std::string> ListNames() const;

    // The whole contents of the file at path; empty when it cannot be read.
    static std::string ReadFile(const std::string& path);

private:
    std::string m_path;
    std::filesystem::path m_previousWorkingDirectory;
    bool m_isTemporaryDirectory = false;
    std::optional<std::string> m_previousTemporaryDirectory;
};
