// FileTree.cpp: the W calls on long paths; removal that never descends into a reparse point.
#include "platform/steam/workshop/FileTree.h"

#include "platform/os/windows/WidePath.h"
#include "platform/steam/workshop/SystemError.h"

#include <windows.h>

namespace steamlocal {

namespace {

// Removes path (whose attributes are given) and everything below it; keeps the first failure's
// code in `error` and goes on with the rest.
void RemoveTree(const std::wstring& path, DWORD attributes, DWORD& error) {
    // Only the first failure's code is kept, so the caller sees the earliest cause even though
    // removal goes on with the remaining entries.
    const auto failed = [&error] {
        if (error == ERROR_SUCCESS)
            error = GetLastError();
    };
    // A reparse point is removed itself and never listed. This means the contents of a junction's
    // target, which may lie outside the tree, are never deleted.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        // A junction or a link to a folder goes as a folder, a link to a file as a file.
        if (!RemoveDirectoryW(path.c_str()) && !DeleteFileW(path.c_str()))
            failed();
        return;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        // DeleteFileW refuses a read-only file, so the flag is cleared first. If clearing fails,
        // the delete's failure is what gets recorded.
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
            SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
        if (!DeleteFileW(path.c_str()))
            failed();
        return;
    }
    WIN32_FIND_DATAW data{};
    // Entries go first because RemoveDirectoryW removes only an empty folder. A listing that
    // cannot be started is not recorded itself; the folder's own removal then fails if entries
    // remain.
    HANDLE find = FindFirstFileExW((path + L"\\*").c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                   FIND_FIRST_EX_LARGE_FETCH);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = data.cFileName;
            if (name != L"." && name != L"..")
                RemoveTree(path + L"\\" + name, data.dwFileAttributes, error);
        } while (FindNextFileW(find, &data));
        FindClose(find);
    }
    if (!RemoveDirectoryW(path.c_str()))
        failed();
}

}  // namespace

std::optional<FileTree::Entry> FileTree::Examine(const std::string& path, Links links) {
    // With Links::Keep the reparse point itself is opened, so it reports as a Link. Otherwise the
    // handle lands on the target, and Link never comes back.
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (links == Links::Keep ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    HANDLE handle =
        CreateFileW(WidePath(path).c_str(), FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const BOOL examined = GetFileInformationByHandle(handle, &info);
    // The error is read before CloseHandle, which may overwrite it, and is restored so the caller
    // still sees why examining failed.
    const DWORD error = GetLastError();
    CloseHandle(handle);
    if (!examined) {
        SetLastError(error);
        return std::nullopt;
    }
    Entry entry;
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        entry.kind = Kind::Link;
    else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        entry.kind = Kind::Folder;
    else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) == 0)
        entry = Entry{Kind::File, (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow};
    return entry;
}

bool FileTree::MakeFolder(const std::string& path) {
    return CreateDirectoryW(WidePath(path).c_str(), nullptr) != FALSE;
}

bool FileTree::Move(const std::string& from, const std::string& to, std::string& error) {
    // With no flags, an existing target is not replaced and the move fails instead.
    if (MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(), 0))
        return true;
    error = SystemError::Describe(SystemError::Last());
    return false;
}

bool FileTree::Remove(const std::string& path, std::string& error) {
    const std::wstring wide = WidePath(path);
    // These attributes tell RemoveTree how to treat the top path, including whether it is a
    // reparse point to remove without descending.
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD missing = GetLastError();
        // A missing path, or one under a missing folder, counts as already removed.
        if (missing == ERROR_FILE_NOT_FOUND || missing == ERROR_PATH_NOT_FOUND)
            return true;
        error = SystemError::Describe(static_cast<int>(missing));
        return false;
    }
    DWORD failure = ERROR_SUCCESS;
    RemoveTree(wide, attributes, failure);
    if (failure != ERROR_SUCCESS)
        error = SystemError::Describe(static_cast<int>(failure));
    return failure == ERROR_SUCCESS;
}

}  // namespace steamlocal
