/*
 * Answers questions about a path's Windows attributes and sets or clears its read-only mark. Every
 * query goes through AttributesOf, which follows a symbolic link or junction to its target, so a
 * link whose target is missing counts as missing. IsRegularFile also rules out device paths, and
 * both setters share ChangeReadOnly.
 */
#include "platform/os/FileAttributes.h"

#include "platform/os/windows/WidePath.h"

#include <windows.h>

#include <optional>

namespace {
// The attributes of what the path names, following a link (a symbolic link or a junction) to its
// target; nothing when the path or a link's target is missing.
std::optional<DWORD> AttributesOf(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    const std::wstring wide = WidePath(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return attributes;
    // Backup semantics lets a directory be opened too. Without the reparse flag the open reaches
    // the link's target, whose attributes replace the link's own.
    const HANDLE target =
        CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (target == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information;
    const bool known = GetFileInformationByHandle(target, &information) != FALSE;
    CloseHandle(target);
    return known ? std::optional<DWORD>(information.dwFileAttributes) : std::nullopt;
}

// Devices ("NUL", "COM1", "\\.\pipe\...") have attributes of their own but are no files.
bool IsDevice(const std::string& path) {
    const std::wstring wide = WidePath(path);
    wchar_t full[MAX_PATH];
    const DWORD length = GetFullPathNameW(wide.c_str(), MAX_PATH, full, nullptr);
    return length > 4 && length < MAX_PATH && std::wstring_view(full, 4) == L"\\\\.\\";
}

bool ChangeReadOnly(const std::string& path, bool readOnly) {
    const std::wstring wide = WidePath(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    // Only the read-only bit changes and the other bits are written back as read. When the bit
    // already has the wanted value, nothing is written and the call succeeds.
    const DWORD changed = readOnly ? attributes | FILE_ATTRIBUTE_READONLY : attributes & ~FILE_ATTRIBUTE_READONLY;
    return changed == attributes || SetFileAttributesW(wide.c_str(), changed) != FALSE;
}
}  // namespace

bool FileAttributes::Exists(const std::string& path) {
    return AttributesOf(path).has_value();
}

bool FileAttributes::IsDirectory(const std::string& path) {
    const std::optional<DWORD> attributes = AttributesOf(path);
    return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool FileAttributes::IsRegularFile(const std::string& path) {
    const std::optional<DWORD> attributes = AttributesOf(path);
    return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && !IsDevice(path);
}

bool FileAttributes::IsReadOnly(const std::string& path) {
    const std::optional<DWORD> attributes = AttributesOf(path);
    return attributes && (*attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool FileAttributes::ClearReadOnly(const std::string& path) {
    return ChangeReadOnly(path, false);
}

bool FileAttributes::SetReadOnly(const std::string& path) {
    return ChangeReadOnly(path, true);
}
