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
// folder. The read-only attribute of a file is looked at first: Wine running as the superuser
// opens such a file for writing all the same.
bool StoreFile::IsWritable(const std::string& path) {
    const std::wstring wide = WidePath(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == FILE_ATTRIBUTE_READONLY)
        return false;
    HANDLE handle = CreateFileW(wide.c_str(), FILE_WRITE_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(handle);
    return true;
}

}  // namespace steamlocal
