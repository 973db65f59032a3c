#include "platform/os/FileCopy.h"

#include "platform/os/windows/SystemErrors.h"
#include "platform/os/windows/UniqueFile.h"
#include "platform/os/windows/WidePath.h"

#include <windows.h>

#include <vector>

namespace {
// Small enough for a progress view to move several times a second and for a cancel to take
// effect at once, large enough for the disk to stream.
constexpr DWORD kChunk = 1024 * 1024;

// Adds a copied chunk to the control's count; false when the copy is to stop.
bool Continue(const FileCopyControl& control, DWORD copied) {
    if (control.bytesDone != nullptr)
        *control.bytesDone += copied;
    if (control.cancel != nullptr && control.cancel->load()) {
        SetLastError(ERROR_CANCELLED);
        return false;
    }
    return true;
}

bool WriteAll(HANDLE file, const char* data, DWORD size) {
    while (size > 0) {
        DWORD written = 0;
        if (!WriteFile(file, data, size, &written, nullptr))
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool CopyContents(HANDLE from, HANDLE to, const FileCopyControl& control) {
    std::vector<char> buffer(kChunk);
    for (;;) {
        DWORD count = 0;
        if (!ReadFile(from, buffer.data(), kChunk, &count, nullptr))
            return false;
        if (count == 0)
            return true;
        if (!WriteAll(to, buffer.data(), count) || !Continue(control, count))
            return false;
    }
}

// The source's read-only mark goes with the copy, as its permission bits do on POSIX.
bool CopyToNewFile(HANDLE source, DWORD sourceAttributes, const std::string& target, std::string& temporaryPath,
                   const FileCopyControl& control) {
    const HANDLE copy = CreateUniqueFile(target + ".copy-", temporaryPath);
    if (copy == INVALID_HANDLE_VALUE)
        return false;
    bool copied = CopyContents(source, copy, control) && FlushFileBuffers(copy);
    DWORD savedError = GetLastError();
    copied = CloseHandle(copy) && copied;
    const std::wstring wide = WidePath(temporaryPath);
    if (copied && (sourceAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
        copied = SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY) != FALSE;
        savedError = GetLastError();
    }
    if (!copied) {
        SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(wide.c_str());
        SetLastError(savedError);
    }
    return copied;
}

// A read-only target refuses to be replaced on Windows; on POSIX a rename replaces it all the
// same, so its mark is taken off first (and put back when the rename still fails).
bool MoveOver(const std::wstring& from, const std::wstring& to) {
    constexpr DWORD kFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    if (MoveFileExW(from.c_str(), to.c_str(), kFlags))
        return true;
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(to.c_str());
    if (error != ERROR_ACCESS_DENIED || attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & FILE_ATTRIBUTE_READONLY) == 0 ||
        !SetFileAttributesW(to.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY)) {
        SetLastError(error);
        return false;
    }
    if (MoveFileExW(from.c_str(), to.c_str(), kFlags))
        return true;
    const DWORD secondError = GetLastError();
    SetFileAttributesW(to.c_str(), attributes);
    SetLastError(secondError);
    return false;
}
}  // namespace

bool FileCopy::CopyReplacingTarget(const std::string& source, const std::string& target,
                                   const FileCopyControl& control) {
    const std::wstring wideSource = WidePath(source);
    const DWORD attributes = GetFileAttributesW(wideSource.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        SetLastError(kErrorDirectoryNotSupported);
        return false;
    }
    const HANDLE from =
        CreateFileW(wideSource.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (from == INVALID_HANDLE_VALUE) {
        return false;
    }
    if (GetFileType(from) != FILE_TYPE_DISK) {
        CloseHandle(from);
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    std::string temporaryPath;
    const bool copied = CopyToNewFile(from, attributes, target, temporaryPath, control);
    CloseHandle(from);
    if (!copied) {
        return false;
    }
    const std::wstring wideTemporary = WidePath(temporaryPath);
    if (!MoveOver(wideTemporary, WidePath(target))) {
        const DWORD savedError = GetLastError();
        SetFileAttributesW(wideTemporary.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(wideTemporary.c_str());
        SetLastError(savedError);
        return false;
    }
    return true;
}
