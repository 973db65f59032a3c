// FileLock.cpp (Windows): the lock is held on a companion file, never on the file itself.
//
// Windows refuses to rename a file over one that another handle holds open (Wine always, Windows
// unless the rename has POSIX semantics), so a handle on the locked file, the holder's or a
// waiter's, would stop the safe save (FileWriter) that replaces it. The lock is taken with
// LockFileEx on an empty companion file in the user's temporary directory instead, named after the
// identity of the file the path names (its volume and file index): a file put in the path's place
// has another identity and so a lock of its own, as on POSIX, where the lock is on the file.
// Because the companion lives in the user's private temporary directory, only the user's own
// processes see the lock. The holder removes the companion when it lets go, so none are left.
#include "platform/os/FileLock.h"

#include "platform/os/TemporaryDirectory.h"
#include "platform/os/windows/CurrentUser.h"
#include "platform/os/windows/WidePath.h"

#include <windows.h>

#include <cwchar>
#include <optional>
#include <utility>

namespace {
HANDLE HandleOf(NativeHandle handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// Others may read, replace or remove the file and the companion while they are open here.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// Beside the user's other temporary files: "<temporary directory>/file-locks/".
constexpr const char* kCompanionFolder = "file-locks";
// A companion whose holder is removing it refuses to open until the last handle on it closes,
// which its waiters do as soon as they see it removed: a few retries outlast that.
constexpr int kRemovalRetries = 100;

struct FileIdentity {
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;

    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(file, &information))
        return std::nullopt;
    return FileIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
}

// The identity of the regular file the path names, which is made first (empty, private to the
// user) when create is set and it is missing. Nothing when the path names no regular file, with
// the error of the open when it names nothing. The file is open only for this moment.
std::optional<FileIdentity> IdentityOfFile(const std::wstring& path, bool create) {
    const HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll,
                                    create ? CurrentUser::GetPrivateAttributes() : nullptr,
                                    create ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::optional<FileIdentity> identity = GetFileType(file) == FILE_TYPE_DISK ? IdentityOf(file) : std::nullopt;
    CloseHandle(file);
    SetLastError(ERROR_SUCCESS);  // a file is there: no error of a missing one
    return identity;
}

// The folder of the companions, made when missing; empty when there is no temporary directory.
std::string CompanionFolder() {
    const std::string temporary = TemporaryDirectory::GetPath();
    if (temporary.empty())
        return {};
    const std::string folder = temporary + kCompanionFolder + "/";
    if (!CreateDirectoryW(WidePath(folder).c_str(), CurrentUser::GetPrivateAttributes()) &&
        GetLastError() != ERROR_ALREADY_EXISTS)
        return {};
    return folder;
}

std::wstring CompanionName(const FileIdentity& identity) {
    wchar_t name[32];
    std::swprintf(name, std::size(name), L"%08lx-%08lx%08lx.lock", identity.volume, identity.indexHigh,
                  identity.indexLow);
    return name;
}

bool NamesFile(const std::wstring& path, HANDLE file) {
    const std::optional<FileIdentity> named = IdentityOfFile(path, false);
    return named && named == IdentityOf(file);
}

// Removes the companion while its lock is still held, so that no one takes the lock of a removed
// companion without seeing it removed.
void RemoveCompanion(HANDLE companion) {
    FILE_DISPOSITION_INFO removal{TRUE};
    SetFileInformationByHandle(companion, FileDispositionInfo, &removal, sizeof removal);
}
}  // namespace

FileLock::~FileLock() {
    if (m_handle >= 0) {
        RemoveCompanion(HandleOf(m_handle));
        CloseHandle(HandleOf(m_handle));
    }
}

FileLock::FileLock(FileLock&& other) noexcept
    : m_handle(std::exchange(other.m_handle, kNoNativeHandle)), m_busy(std::exchange(other.m_busy, false)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        FileLock old(std::move(*this));
        m_handle = std::exchange(other.m_handle, kNoNativeHandle);
        m_busy = std::exchange(other.m_busy, false);
    }
    return *this;
}

// The system releases a lock when its handle closes, also when the process is killed; the
// companion is then left behind, and reused by the next lock of the same file.
FileLock FileLock::Acquire(const std::string& path, LockWait wait, bool create) {
    const std::wstring wide = WidePath(path);
    const std::string folder = CompanionFolder();
    if (folder.empty())
        return FileLock();
    const DWORD flags = LOCKFILE_EXCLUSIVE_LOCK | (wait == LockWait::NotAtAll ? LOCKFILE_FAIL_IMMEDIATELY : 0);
    int retries = 0;
    for (;;) {
        const std::optional<FileIdentity> identity = IdentityOfFile(wide, create);
        if (!identity)
            return FileLock();
        const std::wstring companionPath = WidePath(folder) + CompanionName(*identity);
        const HANDLE companion =
            CreateFileW(companionPath.c_str(), GENERIC_READ | DELETE, kShareAll, CurrentUser::GetPrivateAttributes(),
                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (companion == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_ACCESS_DENIED && ++retries < kRemovalRetries) {
                Sleep(1);
                continue;
            }
            return FileLock();
        }
        OVERLAPPED whole{};
        if (!LockFileEx(companion, flags, 0, MAXDWORD, MAXDWORD, &whole)) {
            FileLock busy;
            busy.m_busy = GetLastError() == ERROR_LOCK_VIOLATION;
            CloseHandle(companion);
            return busy;
        }
        FileLock lock(reinterpret_cast<NativeHandle>(companion));
        // The file may have been replaced or removed while this process waited, and the companion
        // removed by the holder that let go: the lock counts only when the path still names the
        // file, and the companion's path the companion that is locked.
        const std::optional<FileIdentity> current = IdentityOfFile(wide, false);
        const DWORD error = GetLastError();
        if (current == identity && NamesFile(companionPath, companion)) {
            return lock;
        }
        if (!current && !create && (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)) {
            return FileLock();
        }
    }
}
