/*
 * Makes a Windows junction for the tests. An empty directory is created at the link's path, opened
 * as a reparse point, and given mount-point data naming the target. MountPointData lays out that
 * data: a fixed header followed by the target's object-manager form and its printed form.
 * MakeDirectoryLink removes the directory again if the data cannot be set.
 */
#include "tests/platform/os/DirectoryLink.h"

#include "platform/os/windows/WideText.h"

#include <windows.h>
#include <winioctl.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {
// The mount-point reparse data (REPARSE_DATA_BUFFER in the driver kit's headers): the target in
// the object manager's form ("\??\C:\...") and as it is printed, each ended by a null character.
struct MountPointHeader {
    DWORD ReparseTag;
    WORD ReparseDataLength;
    WORD Reserved;
    WORD SubstituteNameOffset;
    WORD SubstituteNameLength;
    WORD PrintNameOffset;
    WORD PrintNameLength;
};
// Covers ReparseTag, ReparseDataLength and Reserved (4 + 2 + 2 bytes), which ReparseDataLength
// itself does not count.
constexpr size_t kReparseHeaderSize = 8;

// Builds the reparse buffer for a target that is already absolute and separated by backslashes.
std::vector<BYTE> MountPointData(const std::wstring& target) {
    const std::wstring substitute = L"\\??\\" + target;
    const size_t substituteBytes = substitute.size() * sizeof(wchar_t);
    const size_t printBytes = target.size() * sizeof(wchar_t);
    const size_t pathBytes = substituteBytes + printBytes + 2 * sizeof(wchar_t);
    // The vector is zero-filled, so both terminating null characters are already in place.
    std::vector<BYTE> data(sizeof(MountPointHeader) + pathBytes);
    MountPointHeader header{};
    header.ReparseTag = IO_REPARSE_TAG_MOUNT_POINT;
    header.ReparseDataLength = static_cast<WORD>(sizeof(MountPointHeader) - kReparseHeaderSize + pathBytes);
    header.SubstituteNameLength = static_cast<WORD>(substituteBytes);
    // SubstituteNameOffset stays 0. The print name starts just past the substitute's null
    // character, at byte 18 of the path area in that example.
    header.PrintNameOffset = static_cast<WORD>(substituteBytes + sizeof(wchar_t));
    header.PrintNameLength = static_cast<WORD>(printBytes);
    std::copy_n(reinterpret_cast<const BYTE*>(&header), sizeof header, data.begin());
    BYTE* paths = data.data() + sizeof header;
    std::copy_n(reinterpret_cast<const BYTE*>(substitute.c_str()), substituteBytes, paths);
    std::copy_n(reinterpret_cast<const BYTE*>(target.c_str()), printBytes, paths + header.PrintNameOffset);
    return data;
}
}  // namespace

bool MakeDirectoryLink(const std::string& target, const std::string& link) {
    std::wstring wideTarget = WideFromUtf8(target);
    // The object-manager form of the target needs backslashes, not forward slashes.
    std::replace(wideTarget.begin(), wideTarget.end(), L'/', L'\\');
    const std::wstring wideLink = WideFromUtf8(link);
    // A mount point is set on an existing empty directory, so the link name is created as one
    // first.
    if (!CreateDirectoryW(wideLink.c_str(), nullptr))
        return false;
    // FILE_FLAG_BACKUP_SEMANTICS is what allows a directory handle to be opened. Write access is
    // needed to set the reparse data.
    const HANDLE folder = CreateFileW(wideLink.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    std::vector<BYTE> data = MountPointData(wideTarget);
    DWORD returned = 0;
    const bool made = folder != INVALID_HANDLE_VALUE &&
                      DeviceIoControl(folder, FSCTL_SET_REPARSE_POINT, data.data(), static_cast<DWORD>(data.size()),
                                      nullptr, 0, &returned, nullptr);
    if (folder != INVALID_HANDLE_VALUE)
        CloseHandle(folder);
    // On failure the empty directory is removed, so no plain directory is left under the link's
    // name.
    if (!made)
        RemoveDirectoryW(wideLink.c_str());
    return made;
}
