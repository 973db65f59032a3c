#include "platform/os/DirectoryHandle.h"

#include "platform/os/windows/CurrentUser.h"
#include "platform/os/windows/WidePath.h"
#include "platform/os/windows/WideText.h"

#include <windows.h>
#include <winternl.h>

#include <string_view>
#include <utility>
#include <vector>

// Every entry is reached by name from an open directory (NtCreateFile with the directory as its
// root), opening the entry itself and never a reparse point's target: a symbolic link or a
// junction where a directory is expected is refused, and a removed one goes without its target.

namespace {
HANDLE HandleOf(NativeHandle handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// Others may add, rename and remove entries while a directory is open here, as on POSIX.
constexpr ULONG kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr ACCESS_MASK kDirectoryAccess = FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES | SYNCHRONIZE;

// A single entry of the directory: not empty, not "." or "..", no separator, no stream name.
bool IsEntryName(const std::wstring& name) {
    return !name.empty() && name != L"." && name != L".." && name.find_first_of(L"/\\:") == std::wstring::npos;
}

// Opens the entry name inside the directory; INVALID_HANDLE_VALUE with the system's error otherwise.
HANDLE OpenEntry(HANDLE directory, const std::string& name, ACCESS_MASK access, ULONG disposition, ULONG options) {
    std::wstring wide = WideFromUtf8(name);
    if (!IsEntryName(wide) || wide.size() * sizeof(wchar_t) > 0xFFFF) {
        SetLastError(ERROR_INVALID_NAME);
        return INVALID_HANDLE_VALUE;
    }
    UNICODE_STRING entry;
    entry.Buffer = wide.data();
    entry.Length = static_cast<USHORT>(wide.size() * sizeof(wchar_t));
    entry.MaximumLength = entry.Length;
    SECURITY_ATTRIBUTES* priv = CurrentUser::GetPrivateAttributes();
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &entry, OBJ_CASE_INSENSITIVE, directory,
                               disposition == FILE_OPEN || priv == nullptr ? nullptr : priv->lpSecurityDescriptor);
    IO_STATUS_BLOCK status;
    HANDLE opened = INVALID_HANDLE_VALUE;
    const NTSTATUS result =
        NtCreateFile(&opened, access | SYNCHRONIZE, &attributes, &status, nullptr, FILE_ATTRIBUTE_NORMAL, kShareAll,
                     disposition, options | FILE_OPEN_REPARSE_POINT | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0);
    if (result < 0) {
        SetLastError(RtlNtStatusToDosError(result));
        return INVALID_HANDLE_VALUE;
    }
    return opened;
}

DWORD AttributesOf(HANDLE entry) {
    FILE_BASIC_INFO information;
    if (!GetFileInformationByHandleEx(entry, FileBasicInfo, &information, sizeof(information)))
        return INVALID_FILE_ATTRIBUTES;
    return information.FileAttributes;
}

// Marks the open entry for removal; it goes when its last handle closes. A read-only file goes as
// it would on POSIX; systems without that option (before Windows 10) get its mark taken off first.
bool MarkForRemoval(HANDLE entry) {
    // Windows 10's names, which the headers declare only for a newer target than this program's.
    constexpr auto kDispositionInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);
    constexpr DWORD kIgnoreReadOnly = 0x10;
    FILE_DISPOSITION_INFO_EX removal{FILE_DISPOSITION_FLAG_DELETE | FILE_DISPOSITION_FLAG_POSIX_SEMANTICS |
                                     kIgnoreReadOnly};
    if (SetFileInformationByHandle(entry, kDispositionInfoEx, &removal, sizeof(removal)))
        return true;
    const DWORD attributes = AttributesOf(entry);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        FILE_BASIC_INFO writable{};
        writable.FileAttributes = (attributes & ~FILE_ATTRIBUTE_READONLY) | FILE_ATTRIBUTE_NORMAL;
        SetFileInformationByHandle(entry, FileBasicInfo, &writable, sizeof(writable));
    }
    FILE_DISPOSITION_INFO legacy{TRUE};
    return SetFileInformationByHandle(entry, FileDispositionInfo, &legacy, sizeof(legacy)) != FALSE;
}

// Wine opens the target of a Unix symbolic link even when asked for the link itself, and the
// handle then shows no reparse point; the link shows only when asked by path. An entry the path
// shows as a link but the handle does not is therefore left alone: working through that handle
// would change the target.
bool IsHiddenLink(HANDLE parent, const std::string& name, DWORD handleAttributes) {
    if (handleAttributes != INVALID_FILE_ATTRIBUTES && (handleAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return false;
    std::wstring path(GetFinalPathNameByHandleW(parent, nullptr, 0, FILE_NAME_NORMALIZED), L'\0');
    const DWORD length =
        GetFinalPathNameByHandleW(parent, path.data(), static_cast<DWORD>(path.size()), FILE_NAME_NORMALIZED);
    // Wine gives no path longer than the classic limit: there the handle's answer stands, as it
    // always does on Windows.
    if (length == 0 || length >= path.size())
        return false;
    path.resize(length);
    const DWORD attributes = GetFileAttributesW(WidePath(Utf8PathFromWide(path) + "/" + name).c_str());
    return attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// The directory name inside parent, as a handle the caller owns; none for a reparse point.
NativeHandle OpenChildDirectory(HANDLE parent, const std::string& name, ULONG disposition) {
    const HANDLE child = OpenEntry(parent, name, kDirectoryAccess, disposition, FILE_DIRECTORY_FILE);
    if (child == INVALID_HANDLE_VALUE) {
        return kNoNativeHandle;
    }
    const DWORD attributes = AttributesOf(child);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ||
        IsHiddenLink(parent, name, attributes)) {
        CloseHandle(child);
        return kNoNativeHandle;
    }
    return reinterpret_cast<NativeHandle>(child);
}

bool IsMissing() {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}
}  // namespace

DirectoryHandle::~DirectoryHandle() {
    if (m_handle >= 0) {
        CloseHandle(HandleOf(m_handle));
    }
}

DirectoryHandle DirectoryHandle::Open(const std::string& path) {
    const HANDLE directory = CreateFileW(WidePath(path).c_str(), kDirectoryAccess, kShareAll, nullptr, OPEN_EXISTING,
                                         FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (directory == INVALID_HANDLE_VALUE) {
        return DirectoryHandle();
    }
    DirectoryHandle handle(reinterpret_cast<NativeHandle>(directory));
    const DWORD attributes = AttributesOf(directory);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return DirectoryHandle();
    }
    return handle;
}

DirectoryHandle DirectoryHandle::OpenChild(const char* name) const {
    return DirectoryHandle(m_handle < 0 ? kNoNativeHandle : OpenChildDirectory(HandleOf(m_handle), name, FILE_OPEN));
}

// Made private to the user (the counterpart of mode 0700) when it is new.
DirectoryHandle DirectoryHandle::OpenOrCreateChild(const std::string& name) const {
    return DirectoryHandle(m_handle < 0 ? kNoNativeHandle : OpenChildDirectory(HandleOf(m_handle), name, FILE_OPEN_IF));
}

bool DirectoryHandle::RemoveChild(const std::string& name) const {
    {
        const DirectoryHandle child = OpenChild(name.c_str());
        if (!child.IsOpen() || !child.RemoveContents()) {
            return false;
        }
    }
    const HANDLE entry = OpenEntry(HandleOf(m_handle), name, DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES,
                                   FILE_OPEN, FILE_DIRECTORY_FILE);
    if (entry == INVALID_HANDLE_VALUE) {
        return false;
    }
    const DWORD attributes = AttributesOf(entry);
    const bool removed = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 &&
                         MarkForRemoval(entry);
    CloseHandle(entry);
    return removed;
}

bool DirectoryHandle::RemoveEntry(const std::string& name) const {
    if (m_handle < 0) {
        return false;
    }
    const HANDLE entry =
        OpenEntry(HandleOf(m_handle), name, DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, FILE_OPEN, 0);
    if (entry == INVALID_HANDLE_VALUE) {
        return IsMissing();
    }
    const DWORD attributes = AttributesOf(entry);
    if (IsHiddenLink(HandleOf(m_handle), name, attributes)) {
        CloseHandle(entry);
        return false;
    }
    // A directory goes with everything in it; a file or a link (even one to a directory) alone.
    const bool isDirectory = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                             (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
    const bool removed = !isDirectory && attributes != INVALID_FILE_ATTRIBUTES && MarkForRemoval(entry);
    CloseHandle(entry);
    return isDirectory ? RemoveChild(name) : removed;
}

// The listing starts over at each call (the restart query), whatever an earlier one read.
bool DirectoryHandle::ReadNames(std::vector<std::string>& names) const {
    if (m_handle < 0) {
        return false;
    }
    alignas(8) char buffer[64 * 1024];
    FILE_INFO_BY_HANDLE_CLASS query = FileFullDirectoryRestartInfo;
    while (GetFileInformationByHandleEx(HandleOf(m_handle), query, buffer, sizeof(buffer))) {
        query = FileFullDirectoryInfo;
        for (const char* record = buffer;;) {
            const auto* entry = reinterpret_cast<const FILE_FULL_DIR_INFO*>(record);
            const std::wstring_view name(entry->FileName, entry->FileNameLength / sizeof(wchar_t));
            if (name != L"." && name != L"..") {
                names.push_back(Utf8FromWide(name));
            }
            if (entry->NextEntryOffset == 0) {
                break;
            }
            record += entry->NextEntryOffset;
        }
    }
    return GetLastError() == ERROR_NO_MORE_FILES;
}

bool DirectoryHandle::RenameChild(const std::string& from, const std::string& to) const {
    if (m_handle < 0) {
        return false;
    }
    const std::wstring target = WideFromUtf8(to);
    if (!IsEntryName(target)) {
        return false;
    }
    const HANDLE entry = OpenEntry(HandleOf(m_handle), from, DELETE | FILE_READ_ATTRIBUTES, FILE_OPEN, 0);
    if (entry == INVALID_HANDLE_VALUE) {
        return false;
    }
    if (IsHiddenLink(HandleOf(m_handle), from, AttributesOf(entry))) {
        CloseHandle(entry);
        return false;
    }
    // The new name is taken relative to this directory; an entry of that name is never replaced.
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + target.size() * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = FALSE;
    rename->RootDirectory = HandleOf(m_handle);
    rename->FileNameLength = static_cast<DWORD>(target.size() * sizeof(wchar_t));
    target.copy(rename->FileName, target.size());
    const bool renamed =
        SetFileInformationByHandle(entry, FileRenameInfo, rename, static_cast<DWORD>(buffer.size())) != FALSE;
    CloseHandle(entry);
    return renamed;
}
