#include "platform/os/FileWriter.h"

#include "platform/os/windows/UniqueFile.h"
#include "platform/os/windows/WidePath.h"
#include "platform/os/windows/WideText.h"

#include <windows.h>

#include <cstring>
#include <string_view>
#include <vector>

namespace {
// A new file is named after its target, this mark and the six characters CreateUniqueFile picks.
constexpr std::string_view kNewFileMark = ".write-";
constexpr size_t kUniqueLength = 6;
// How long a rename refused because the target is open is tried again: 50 times, 20 ms apart.
constexpr int kMoveAttempts = 50;
constexpr DWORD kMovePauseMilliseconds = 20;
// The attributes a replaced file hands on to its new contents.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The path that is really written: the file a symbolic link points to, or the path itself.
std::string ResolveTarget(const std::string& path) {
    const std::wstring wide = WidePath(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return path;
    const HANDLE target =
        CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (target == INVALID_HANDLE_VALUE)
        return path;
    std::wstring resolved(GetFinalPathNameByHandleW(target, nullptr, 0, FILE_NAME_NORMALIZED), L'\0');
    const DWORD length =
        GetFinalPathNameByHandleW(target, resolved.data(), static_cast<DWORD>(resolved.size()), FILE_NAME_NORMALIZED);
    CloseHandle(target);
    if (length == 0 || length >= resolved.size())
        return path;
    resolved.resize(length);
    return Utf8PathFromWide(resolved);
}

bool WriteAll(HANDLE file, const char* data, size_t size) {
    while (size > 0) {
        const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(file, data, chunk, &written, nullptr))
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Renames the new file over the target. Windows refuses that while another process has the target
// open, which others do for a moment (a FileLock reading which file the path names, a virus
// scanner), so a refusal is tried again for a while.
bool MoveOver(const std::wstring& from, const std::wstring& to) {
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || attempt == kMoveAttempts)
            return false;
        Sleep(kMovePauseMilliseconds);
    }
}

// A read-only target refuses the rename on Windows, so its mark is taken off first; the new file
// then gets the old one's attributes.
bool PutInPlace(const std::wstring& from, const std::wstring& to, DWORD keptAttributes) {
    if ((keptAttributes & FILE_ATTRIBUTE_READONLY) != 0)
        SetFileAttributesW(to.c_str(), keptAttributes & ~FILE_ATTRIBUTE_READONLY);
    if (!MoveOver(from, to)) {
        const DWORD error = GetLastError();
        if ((keptAttributes & FILE_ATTRIBUTE_READONLY) != 0)
            SetFileAttributesW(to.c_str(), keptAttributes);
        SetLastError(error);
        return false;
    }
    if (keptAttributes != 0)
        SetFileAttributesW(to.c_str(), keptAttributes);
    return true;
}

// The target in the object manager's form (\??\C:\... or \??\UNC\server\share\...), which a rename
// by handle takes; empty when the path cannot be made absolute.
std::wstring NtPathOf(const std::wstring& path) {
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    const DWORD length = size == 0 ? 0 : GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return {};
    full.resize(length);
    const std::wstring_view view(full);
    if (view.starts_with(L"\\\\?\\"))
        return L"\\??\\" + full.substr(4);
    if (view.starts_with(L"\\\\"))
        return L"\\??\\UNC\\" + full.substr(2);
    return L"\\??\\" + full;
}

// Renames the still open new file over the target with POSIX semantics (Windows 10 1809 and later,
// on NTFS): unlike MoveFileExW this also replaces a target that others hold open, such as a
// program reading it. False where the system or file system cannot; the caller then renames by
// path.
bool RenameOverOpenTarget(HANDLE file, const std::wstring& target) {
    // Windows 10's names, which the headers declare only for a newer target than this program's.
    constexpr auto kRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);
    constexpr DWORD kReplaceIfExists = 0x1;
    constexpr DWORD kPosixSemantics = 0x2;
    constexpr DWORD kIgnoreReadOnly = 0x40;
    const std::wstring name = NtPathOf(target);
    if (name.empty())
        return false;
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    const DWORD flags = kReplaceIfExists | kPosixSemantics | kIgnoreReadOnly;
    std::memcpy(rename, &flags, sizeof flags);  // the Flags member that shares ReplaceIfExists' place
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    name.copy(rename->FileName, name.size());
    return SetFileInformationByHandle(file, kRenameInfoEx, rename, static_cast<DWORD>(buffer.size())) != FALSE;
}

std::string FolderOf(const std::string& path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

std::string NameOf(const std::string& path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}
}  // namespace

bool FileWriter::ReplaceContents(const std::string& path, const void* bytes, size_t size) {
    const std::string target = ResolveTarget(path);
    const std::wstring wideTarget = WidePath(target);
    const DWORD existing = GetFileAttributesW(wideTarget.c_str());
    const DWORD kept = existing == INVALID_FILE_ATTRIBUTES ? 0 : existing & kKeptAttributes;

    std::string temporaryPath;
    const HANDLE file = CreateUniqueFile(target + std::string(kNewFileMark), temporaryPath);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool written = WriteAll(file, static_cast<const char*>(bytes), size) && FlushFileBuffers(file);
    DWORD savedError = GetLastError();
    const bool placed = written && RenameOverOpenTarget(file, wideTarget);
    written = CloseHandle(file) && written;
    if (placed) {
        if (kept != 0)
            SetFileAttributesW(wideTarget.c_str(), kept);
        return true;
    }
    const std::wstring wideTemporary = WidePath(temporaryPath);
    if (written && PutInPlace(wideTemporary, wideTarget, kept)) {
        return true;
    }
    if (written) {
        savedError = GetLastError();
    }
    DeleteFileW(wideTemporary.c_str());
    SetLastError(savedError);
    return false;
}

int FileWriter::RemoveInterruptedWrites(const std::string& path) {
    const std::string target = ResolveTarget(path);
    const std::string folder = FolderOf(target);
    const std::string prefix = NameOf(target) + std::string(kNewFileMark);
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileExW(WidePath(folder + prefix + "*").c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        return 0;
    }
    int removed = 0;
    do {
        const std::string name = Utf8FromWide(found.cFileName);
        if (name.size() == prefix.size() + kUniqueLength && name.compare(0, prefix.size(), prefix) == 0 &&
            (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && DeleteFileW(WidePath(folder + name).c_str())) {
            ++removed;
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return removed;
}
