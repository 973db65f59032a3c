// WorkshopSandbox: a fresh local Workshop (the local Steam client) for one test or benchmark run.
//
// The sandbox is a folder of its own: "steam-data" holds the local client's store and
// "publisher" the files a test makes to publish. While the sandbox exists this process's
// environment points the local client at it (BRIX_STEAM_DATA_DIR), with no account chosen and no
// faults queued, and SteamAppId set to the given app (unset for none); the user's data folder
// (XDG_DATA_HOME, where the uploader keeps its data file when started outside its own folder) is
// the sandbox's "data-home" then. The store holds no account
// until one is added. For a run of the whole program, PrepareProgram makes "publisher" the
// working directory with the repository's "xrc" and "def" in it, and the sandbox's "tmp" the
// temporary directory.
//
// Destroying the sandbox shuts down a Steam session still running, drops queued faults, clears
// the variables, returns to the previous working directory and removes the folder (unless it
// was given to be kept).
#pragma once

#include "steam/steam_api.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class WorkshopSandbox {
public:
    static constexpr AppId_t kNoApp = 0;

    // A fresh folder under the temporary directory ($TMPDIR, else /tmp; on Windows %TMP%).
    explicit WorkshopSandbox(AppId_t app = kNoApp);
    // The folder at root, made when missing and kept afterwards.
    WorkshopSandbox(const std::filesystem::path& root, AppId_t app);
    ~WorkshopSandbox();
    WorkshopSandbox(const WorkshopSandbox&) = delete;
    WorkshopSandbox& operator=(const WorkshopSandbox&) = delete;

    // False when the folder could not be made (nothing else was done then).
    bool IsReady() const { return !m_root.empty(); }
    const std::string& GetRoot() const { return m_root; }
    const std::string& GetDataDirectory() const { return m_dataDirectory; }
    std::string WorkPath(const std::string& relative) const { return m_root + "/publisher/" + relative; }
    std::string DataHome() const { return m_root + "/data-home"; }

    // Sets up an account, signed in; the first one is the default account.
    bool AddAccount(AccountID_t account, const std::string& persona) const;
    // Runs the local client's admin program with these words; returns its exit status and, when
    // output is given, what it printed.
    int Admin(const std::vector<std::string>& words, std::string* output = nullptr) const;

    // A file of size bytes under "publisher", its folders made as needed: the letters a to z over
    // and over, or fill repeated. A name ending in ".png" starts with the PNG signature (when
    // there is room for it), so it passes as a preview image. Returns its path.
    std::string MakeFile(const std::string& relative, std::size_t size) const;
    std::string MakeFile(const std::string& relative, std::size_t size, char fill) const;

    // Readies the folders for the whole program (see above). The repository is found as
    // RepositoryPath finds it; false when it holds no "xrc" folder.
    bool PrepareProgram();

private:
    void Create(const std::filesystem::path& root, AppId_t app);
    // Undoes PrepareProgram's working and temporary directory.
    void LeaveProgramFolders();
    std::string WriteFile(const std::string& relative, std::string bytes) const;

    std::string m_root;
    std::string m_dataDirectory;
    bool m_removeAtEnd = false;
    std::optional<std::string> m_previousDataHome;
    std::filesystem::path m_previousWorkingDirectory;  // empty until PrepareProgram
    std::optional<std::string> m_previousTemporaryDirectory;
};
