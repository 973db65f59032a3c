#include "platform/os/FileLock.h"

#include "platform/os/windows/CurrentUser.h"
#include "platform/os/windows/WidePath.h"

#include <windows.h>

#include <utility>

namespace {
HANDLE HandleOf(NativeHandle handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// Other processes may still read, replace or remove the file while it is open here: a writer that
// saves safely renames its new file over the path.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// False with the error of the open when the path names nothing.
bool SameFile(HANDLE file, const std::wstring& path) {
    const HANDLE current = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (current == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION a;
    BY_HANDLE_FILE_INFORMATION b;
    const bool same = GetFileInformationByHandle(file, &a) && GetFileInformationByHandle(current, &b) &&
                      a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
                      a.nFileIndexLow == b.nFileIndexLow;
    CloseHandle(current);
    SetLastError(ERROR_SUCCESS);  // another file is there: no error of a missing one
    return same;
}
}  // namespace

FileLock::~FileLock() {
    if (m_handle >= 0) {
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

// The system releases a lock when its handle closes, also when the process is killed.
FileLock FileLock::Acquire(const std::string& path, LockWait wait, bool create) {
    const std::wstring wide = WidePath(path);
    const DWORD flags = LOCKFILE_EXCLUSIVE_LOCK | (wait == LockWait::NotAtAll ? LOCKFILE_FAIL_IMMEDIATELY : 0);
    for (;;) {
        const HANDLE file =
            CreateFileW(wide.c_str(), GENERIC_READ, kShareAll, create ? CurrentUser::GetPrivateAttributes() : nullptr,
                        create ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return FileLock();
        }
        FileLock lock(reinterpret_cast<NativeHandle>(file));
        if (GetFileType(file) != FILE_TYPE_DISK) {
            return FileLock();
        }
        OVERLAPPED whole{};
        if (!LockFileEx(file, flags, 0, MAXDWORD, MAXDWORD, &whole)) {
            FileLock busy;
            busy.m_busy = GetLastError() == ERROR_LOCK_VIOLATION;
            return busy;
        }
        // The file may have been replaced or removed while this process waited: the lock counts
        // only when the path still names the file it is on.
        if (SameFile(file, wide)) {
            return lock;
        }
        const DWORD error = GetLastError();
        if (!create && (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)) {
            return FileLock();
        }
    }
}
