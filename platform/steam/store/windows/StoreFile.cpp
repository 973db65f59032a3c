// StoreFile.cpp: CREATE_NEW opening the reparse point itself, and MoveFileExW without
// MOVEFILE_REPLACE_EXISTING, which renames in one step and never replaces a name.
#include "platform/steam/store/StoreFile.h"

#include "platform/os/LastError.h"
#include "platform/os/windows/WidePath.h"

#include <windows.h>

namespace steamlocal {

bool StoreFile::Exists(const std::string& path) {
    return GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool StoreFile::CreateEmpty(const std::string& path, std::string& problem) {
    HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        problem = LastError::GetText();
        return false;
    }
    CloseHandle(file);
    return true;
}

bool StoreFile::PlaceUnlessTaken(const std::string& from, const std::string& to) {
    if (MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(), 0))
        return true;
    const DWORD error = GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
}

void StoreFile::Remove(const std::string& path) {
    DeleteFileW(WidePath(path).c_str());
}

// Opening asks the system's own access check: FILE_WRITE_DATA on a file is FILE_ADD_FILE on a
// folder, and a read-only file refuses it too.
bool StoreFile::IsWritable(const std::string& path) {
    HANDLE handle =
        CreateFileW(WidePath(path).c_str(), FILE_WRITE_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(handle);
    return true;
}

}  // namespace steamlocal
