/*
 * Builds a folder for the local Steam client, with a steam-data store and a publisher folder, and
 * points the client's variables and XDG_DATA_HOME at it. The destructor restores them when IsReady
 * holds. A root made here is removed at the end; one the caller names is kept. PrepareProgram
 * links or copies the repository's xrc and def into publisher, enters it and moves the temporary
 * directory into the sandbox; the destructor undoes that only after a successful PrepareProgram.
 */
#include "tests/support/WorkshopSandbox.h"

#include "platform/os/EnvironmentVariable.h"
#include "platform/steam/admin/SteamAdmin.h"
#include "platform/steam/faults/SteamFaults.h"
#include "tests/support/RepositoryPath.h"
#include "tests/support/TemporaryDirectoryVariable.h"
#include "tests/support/UniqueDirectory.h"
#include "tests/support/Utf8Path.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// The variables through which the local client is pointed at its store, account, app and faults.
constexpr const char* kClientVariables[] = {"BRIX_STEAM_DATA_DIR", "BRIX_STEAM_ACCOUNT", "SteamAppId",
                                            "BRIX_STEAM_FAULTS"};
constexpr const char* kDataHomeVariable = "XDG_DATA_HOME";

// Parent folders are made first, and the UTF-8 name is converted so names beyond ASCII survive on
// Windows; an existing file is truncated.
std::ofstream CreateFile(const std::string& utf8Path) {
    const fs::path path = PathFromUtf8(utf8Path);
    fs::create_directories(path.parent_path());
    return std::ofstream(path, std::ios::binary | std::ios::trunc);
}
}  // namespace

// When no folder could be made, this returns before Create, so no variable is touched and the
// object has no root.
WorkshopSandbox::WorkshopSandbox(AppId_t app) {
    const std::string root = MakeUniqueDirectory("tessel-workshop-");
    if (root.empty()) {
        return;
    }
    m_removeAtEnd = true;
    Create(root, app);
}

// This constructor never sets m_removeAtEnd, so the caller's folder stays; if it cannot be made,
// Create does not run.
WorkshopSandbox::WorkshopSandbox(const fs::path& root, AppId_t app) {
    std::error_code error;
    fs::create_directories(root, error);
    if (!error) {
        Create(fs::absolute(root), app);
    }
}

void WorkshopSandbox::Create(const fs::path& root, AppId_t app) {
    m_root = root.string();
    m_dataDirectory = m_root + "/steam-data";
    fs::create_directories(m_root + "/publisher");
    // Every client variable is cleared first, so a BRIX_STEAM_ACCOUNT or BRIX_STEAM_FAULTS left in
    // the environment does not carry over; only the data directory and, when given, the app id are
    // set again.
    for (const char* variable : kClientVariables) {
        EnvironmentVariable::Unset(variable);
    }
    EnvironmentVariable::Set("BRIX_STEAM_DATA_DIR", m_dataDirectory);
    // Saved before it is overwritten, so the destructor can put it back or unset it.
    m_previousDataHome = EnvironmentVariable::Get(kDataHomeVariable);
    EnvironmentVariable::Set(kDataHomeVariable, DataHome());
    // With kNoApp, SteamAppId stays unset after the clearing above.
    if (app != kNoApp) {
        EnvironmentVariable::Set("SteamAppId", std::to_string(app));
    }
}

WorkshopSandbox::~WorkshopSandbox() {
    if (!IsReady()) {
        return;
    }
    SteamAPI_Shutdown();
    SteamFaults_Clear();
    for (const char* variable : kClientVariables) {
        EnvironmentVariable::Unset(variable);
    }
    if (m_previousDataHome)
        EnvironmentVariable::Set(kDataHomeVariable, *m_previousDataHome);
    else
        EnvironmentVariable::Unset(kDataHomeVariable);
    // m_previousWorkingDirectory is set only by a successful PrepareProgram, and the process must
    // leave publisher before the root is removed.
    if (!m_previousWorkingDirectory.empty()) {
        LeaveProgramFolders();
    }
    std::error_code ignored;
    if (m_removeAtEnd) {
        fs::remove_all(m_root, ignored);
    }
}

bool WorkshopSandbox::AddAccount(AccountID_t account, const std::string& persona) const {
    return Admin({"setup-account", std::to_string(account), persona}) == 0;
}

// SteamAdmin runs in this process and writes to a string stream; the text is handed back only when
// output is given, and the status is returned as it is.
int WorkshopSandbox::Admin(const std::vector<std::string>& words, std::string* output) const {
    std::ostringstream out;
    const int status = steamlocal::SteamAdmin(out).Run(words);
    if (output != nullptr) {
        *output = out.str();
    }
    return status;
}

std::string WorkshopSandbox::MakeFile(const std::string& relative, std::size_t size) const {
    // Bytes cycle through the alphabet: size 30 gives "abc…z" then "abcd". Two files of the same
    // size are equal.
    std::string bytes(size, ' ');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>('a' + i % 26);
    }
    return WriteFile(relative, std::move(bytes));
}

std::string WorkshopSandbox::MakeFile(const std::string& relative, std::size_t size, char fill) const {
    return WriteFile(relative, std::string(size, fill));
}

std::string WorkshopSandbox::WriteFile(const std::string& relative, std::string bytes) const {
    // A name ending in ".png" (a bare ".png" does not count) gets the PNG signature over its first
    // eight bytes; contents shorter than that are written unchanged.
    static const std::string kPngSignature = "\x89PNG\r\n\x1a\n";
    const bool png = relative.size() > 4 && relative.compare(relative.size() - 4, 4, ".png") == 0;
    if (png && bytes.size() >= kPngSignature.size()) {
        bytes.replace(0, kPngSignature.size(), kPngSignature);
    }
    const std::string path = WorkPath(relative);
    CreateFile(path) << bytes;
    return path;
}

bool WorkshopSandbox::PrepareProgram() {
    const fs::path source = RepositoryPath();
    std::error_code error;
    // Without xrc under RepositoryPath() the source tree is not there, and nothing is changed.
    if (!IsReady() || !fs::is_directory(source / "xrc")) {
        return false;
    }
    const fs::path publisher = m_root + "/publisher";
    // A kept sandbox readied before (by an earlier run of the program) has its links already.
    // Where no link can be made (Wine makes none), the folder is copied: both are small.
    const auto link = [&](const char* name) {
        std::error_code noLink;
        if (fs::read_symlink(publisher / name, noLink) == source / name)
            return;
        fs::create_directory_symlink(source / name, publisher / name, error);
        // Where the system makes no link (Wine makes none), a copy stands in.
        if (error) {
            error.clear();
            // A failed copy leaves error set, which makes PrepareProgram return false.
            fs::copy(source / name, publisher / name,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
        }
    };
    // The lambda reports through the captured error, so a failed xrc stops def from being tried.
    link("xrc");
    if (!error) {
        link("def");
    }
    if (!error) {
        fs::create_directories(m_root + "/tmp", error);
    }
    if (error) {
        return false;
    }
    // The previous values are saved only after every step that can fail, so a false return leaves
    // the working directory and the variable as they were, and the destructor skips
    // LeaveProgramFolders.
    m_previousTemporaryDirectory = EnvironmentVariable::Get(kTemporaryDirectoryVariable);
    m_previousWorkingDirectory = fs::current_path();
    fs::current_path(publisher);
    EnvironmentVariable::Set(kTemporaryDirectoryVariable, m_root + "/tmp");
    return true;
}

// The error_code overload keeps a failed change of directory from throwing out of the destructor;
// the variable gets its saved value back, or is unset when there was none.
void WorkshopSandbox::LeaveProgramFolders() {
    std::error_code ignored;
    fs::current_path(m_previousWorkingDirectory, ignored);
    if (m_previousTemporaryDirectory) {
        EnvironmentVariable::Set(kTemporaryDirectoryVariable, *m_previousTemporaryDirectory);
    } else {
        EnvironmentVariable::Unset(kTemporaryDirectoryVariable);
    }
}
