// ContentFolder.cpp: handles opened on reparse points themselves, and where the system
// resolved them to be.
//
// Win32 opens by path only. What makes the walk as safe as one over directory descriptors:
// every folder stays open, without FILE_SHARE_DELETE, while its entries are reached through it,
// so it cannot be renamed or replaced by a junction meanwhile; every entry is opened on the
// reparse point itself (FILE_FLAG_OPEN_REPARSE_POINT), so a junction or symbolic link shows as
// one; and where the system resolved each opened entry to be must be the entry's own place. The
// last check also catches links that carry no reparse attribute (Wine shows Unix symbolic links
// to files so).
#include "platform/steam/workshop/ContentFolder.h"

#include "platform/os/windows/WidePath.h"
#include "platform/os/windows/WideText.h"

#include <windows.h>

#include <vector>

namespace steamlocal {

namespace {

// Folders are never shared for deletion: see above.
constexpr DWORD k_folderShare = FILE_SHARE_READ | FILE_SHARE_WRITE;
constexpr DWORD k_fileShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr std::size_t k_longestPath = 32768;

// Where an open file is, as the system resolved it: its volume's serial number and its path on
// that volume, in one text ("<volume>|\\folder\\name"); empty when the system cannot say.
// (GetFinalPathNameByHandleW would say it too, but Wine's answers no path past 260 characters.)
std::wstring LocationOf(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION file{};
    if (!GetFileInformationByHandle(handle, &file))
        return {};
    std::vector<char> buffer(sizeof(FILE_NAME_INFO) + k_longestPath * sizeof(WCHAR));
    auto* name = reinterpret_cast<FILE_NAME_INFO*>(buffer.data());
    if (!GetFileInformationByHandleEx(handle, FileNameInfo, name, static_cast<DWORD>(buffer.size())))
        return {};
    std::wstring location = std::to_wstring(file.dwVolumeSerialNumber) + L"|" +
                            std::wstring(name->FileName, name->FileNameLength / sizeof(WCHAR));
    if (location.back() == L'\\')
        location.pop_back();  // a volume's root folder
    return location;
}

// The attributes of the open file itself (a reparse point opened as one shows as one).
DWORD AttributesOf(HANDLE handle) {
    FILE_ATTRIBUTE_TAG_INFO info{};
    if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &info, sizeof info))
        return INVALID_FILE_ATTRIBUTES;
    return info.FileAttributes;
}

bool SameText(const wchar_t* a, std::size_t aLength, const wchar_t* b, std::size_t bLength) {
    return CompareStringOrdinal(a, static_cast<int>(aLength), b, static_cast<int>(bLength), TRUE) == CSTR_EQUAL;
}

bool SamePath(const std::wstring& a, const std::wstring& b) {
    return SameText(a.data(), a.size(), b.data(), b.size());
}

bool IsInside(const std::wstring& path, const std::wstring& folder) {
    return !folder.empty() && path.size() > folder.size() + 1 && path[folder.size()] == L'\\' &&
           SameText(path.data(), folder.size(), folder.data(), folder.size());
}

// The entry `name` (a relative path) of the folder at `folder`, as the file calls take it.
std::wstring Child(const std::string& folder, const std::string& name) {
    return WidePath(folder + "/" + name);
}

// The location of the entry `name` of the folder at `location`.
std::wstring ChildLocation(const std::string& location, const std::string& name) {
    return WideFromUtf8(location + "\\" + name);
}

FileDescriptor OpenHandle(const std::wstring& path, DWORD share, DWORD flags) {
    return FileDescriptor(CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr));
}

// Where an opened file must lie to be taken: anywhere, at the given location (it was opened by
// its own name, not through a link), or inside the folder at the given location.
enum class Place { Anywhere, At, Inside };

// What an opened file is, as ContentFile says it; the handle is kept only for a regular file in
// its place.
ContentFile Examined(FileDescriptor handle, Place place, const std::wstring& where = {}) {
    ContentFile file;
    if (!handle.IsOpen())
        return file;
    const DWORD attributes = AttributesOf(handle.Get());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return file;
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        file.kind = ContentEntry::Kind::Link;
        return file;
    }
    LARGE_INTEGER size{};
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || GetFileType(handle.Get()) != FILE_TYPE_DISK ||
        !GetFileSizeEx(handle.Get(), &size)) {
        file.kind = ContentEntry::Kind::Other;
        return file;
    }
    if (place != Place::Anywhere) {
        const std::wstring location = LocationOf(handle.Get());
        if (location.empty())
            return file;
        if (place == Place::At ? !SamePath(location, where) : !IsInside(location, where)) {
            file.kind = ContentEntry::Kind::Link;
            return file;
        }
    }
    file.descriptor = std::move(handle);
    file.size = static_cast<std::uint64_t>(size.QuadPart);
    return file;
}

ContentEntry::Kind KindOf(DWORD attributes) {
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return ContentEntry::Kind::Link;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return ContentEntry::Kind::Folder;
    return (attributes & FILE_ATTRIBUTE_DEVICE) != 0 ? ContentEntry::Kind::Other : ContentEntry::Kind::File;
}

}  // namespace

ContentFolder ContentFolder::Open(const std::string& path) {
    FileDescriptor handle = OpenHandle(WidePath(path), k_folderShare, 0);
    if (!handle.IsOpen())
        return {};
    if ((AttributesOf(handle.Get()) & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        SetLastError(ERROR_DIRECTORY);
        return {};
    }
    const std::wstring location = LocationOf(handle.Get());
    if (location.empty())
        return {};
    const std::string root = Utf8FromWide(location);
    return ContentFolder(std::move(handle), path, root, root);
}

ContentFolder ContentFolder::Create(const std::string& path) {
    if (!CreateDirectoryW(WidePath(path).c_str(), nullptr))
        return {};
    return Open(path);
}

ContentFile ContentFolder::OpenToRead(const std::string& path) {
    // A link named here is followed wherever it leads.
    return Examined(OpenHandle(WidePath(path), k_fileShare, FILE_FLAG_SEQUENTIAL_SCAN), Place::Anywhere);
}

FileDescriptor ContentFolder::CreateToWrite(const std::string& path) {
    return FileDescriptor(CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

int ContentFolder::List(std::vector<ContentEntry>& entries, std::string& /*failedName*/) const {
    WIN32_FIND_DATAW data{};
    HANDLE find = FindFirstFileExW(Child(m_path, "*").c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                   FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? 0 : static_cast<int>(error);
    }
    do {
        const std::wstring name = data.cFileName;
        if (name != L"." && name != L"..")
            entries.push_back(ContentEntry{Utf8FromWide(name), KindOf(data.dwFileAttributes)});
    } while (FindNextFileW(find, &data));
    const DWORD error = GetLastError();
    FindClose(find);
    return error == ERROR_NO_MORE_FILES ? 0 : static_cast<int>(error);
}

ContentFolder ContentFolder::OpenFolder(const std::string& name) const {
    const std::wstring path = Child(m_path, name);
    FileDescriptor handle = OpenHandle(path, k_folderShare, FILE_FLAG_OPEN_REPARSE_POINT);
    if (!handle.IsOpen())
        return {};
    const DWORD attributes = AttributesOf(handle.Get());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return {};
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        SetLastError(ERROR_CANT_ACCESS_FILE);
        return {};
    }
    const std::wstring location = LocationOf(handle.Get());
    if (location.empty())
        return {};
    if (!SamePath(location, ChildLocation(m_location, name))) {
        SetLastError(ERROR_CANT_ACCESS_FILE);
        return {};
    }
    return ContentFolder(std::move(handle), m_path + "/" + name, Utf8FromWide(location), m_root);
}

ContentFolder ContentFolder::CreateFolder(const std::string& name) const {
    if (!CreateDirectoryW(Child(m_path, name).c_str(), nullptr))
        return {};
    return OpenFolder(name);
}

ContentFile ContentFolder::OpenChildFile(const std::string& name) const {
    return Examined(
        OpenHandle(Child(m_path, name), k_fileShare, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN),
        Place::At, ChildLocation(m_location, name));
}

FileDescriptor ContentFolder::CreateChildFile(const std::string& name, const FileDescriptor& /*source*/) const {
    return FileDescriptor(CreateFileW(Child(m_path, name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

ContentFile ContentFolder::OpenLinkedFile(const std::string& relative) const {
    ContentFile file = Examined(OpenHandle(Child(m_path, relative), k_fileShare, FILE_FLAG_SEQUENTIAL_SCAN),
                                Place::Inside, WideFromUtf8(m_root));
    if (!file.descriptor.IsOpen())
        file.kind = ContentEntry::Kind::Link;
    return file;
}

}  // namespace steamlocal
