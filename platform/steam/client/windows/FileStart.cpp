// FileStart.cpp: only a file on disk (not a folder, a pipe or a device) is read.
#include "platform/steam/client/FileStart.h"

#include "platform/os/windows/WidePath.h"

#include <windows.h>

namespace steamlocal {

FileStart::Outcome FileStart::Read(const char* path, std::size_t limit, std::string& bytes) {
    // FILE_FLAG_BACKUP_SEMANTICS lets the open succeed on a folder too, so a folder reports
    // NotRegular rather than Missing. The share flags let other handles write or delete meanwhile.
    HANDLE file =
        CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Outcome::Missing;
    BY_HANDLE_FILE_INFORMATION info{};
    bytes.assign(limit, '\0');
    DWORD length = 0;
    // The checks short-circuit, so a pipe, a device or a folder is never read. There is one
    // ReadFile of up to limit bytes.
    const bool read = GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
                      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
                      ReadFile(file, bytes.data(), static_cast<DWORD>(limit), &length, nullptr);
    CloseHandle(file);
    if (!read)
        return Outcome::NotRegular;
    // length is the count ReadFile actually delivered, which can be below limit.
    bytes.resize(length);
    return Outcome::Read;
}

}  // namespace steamlocal
