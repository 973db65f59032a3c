#include "platform/os/Directory.h"

#include "platform/os/FileAttributes.h"
#include "platform/os/windows/CurrentUser.h"
#include "platform/os/windows/WidePath.h"
#include "platform/os/windows/WideText.h"

#include <windows.h>

#include <string_view>

namespace {
// A symbolic link or a junction; other reparse points (deduplicated or cloud files) are files.
// Wine lists a Unix symbolic link as what it points to, and shows it as a link only when asked by
// path; that question is asked for directories, whose links a recursive walk must know.
bool IsLink(const WIN32_FIND_DATAW& found, const std::string& path) {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return found.dwReserved0 == IO_REPARSE_TAG_SYMLINK || found.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return false;
    const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}
}  // namespace

bool Directory::Create(const std::string& path) {
    return CreateDirectoryW(WidePath(path).c_str(), nullptr) != FALSE;
}

bool Directory::CreatePrivate(const std::string& path) {
    return CreateDirectoryW(WidePath(path).c_str(), CurrentUser::GetPrivateAttributes()) != FALSE;
}

bool Directory::List(const std::string& path, std::vector<DirectoryEntry>& entries) {
    entries.clear();
    const std::string directory = path.empty() ? "." : path;
    const std::string pattern = directory + (directory.back() == '/' || directory.back() == '\\' ? "*" : "/*");
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileExW(WidePath(pattern).c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                           nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
        return false;
    }
    do {
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..") {
            continue;
        }
        DirectoryEntry entry;
        entry.name = Utf8FromWide(name);
        const std::string entryPath = directory + "/" + entry.name;
        entry.isLink = IsLink(found, entryPath);
        entry.isDirectory = entry.isLink ? FileAttributes::IsDirectory(entryPath)
                                         : (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        entries.push_back(std::move(entry));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return true;
}
