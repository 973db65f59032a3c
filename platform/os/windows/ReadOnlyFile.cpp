#include "platform/os/ReadOnlyFile.h"

#include "platform/os/windows/SystemErrors.h"
#include "platform/os/windows/WidePath.h"

#include <windows.h>

#include <algorithm>

namespace {
HANDLE HandleOf(NativeHandle handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// A single ReadFile takes at most a DWORD's count; larger reads return less, as reads may.
constexpr size_t kLargestRead = 1u << 30;
}  // namespace

ReadOnlyFile::~ReadOnlyFile() {
    Close();
}

// Other processes may read, write, rename or remove the file while it is open here.
bool ReadOnlyFile::Open(const std::string& path) {
    Close();
    const std::wstring wide = WidePath(path);
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // A folder opens only with backup semantics: say what it is rather than "access denied".
        const DWORD attributes = GetFileAttributesW(wide.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            SetLastError(kErrorDirectoryNotSupported);
        }
        return false;
    }
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        SetLastError(kErrorDirectoryNotSupported);
        return false;
    }
    m_handle = reinterpret_cast<NativeHandle>(file);
    return true;
}

void ReadOnlyFile::Close() {
    if (m_handle >= 0) {
        CloseHandle(HandleOf(m_handle));
        m_handle = kNoNativeHandle;
    }
}

int64_t ReadOnlyFile::Read(void* destination, size_t count) {
    DWORD read = 0;
    if (m_handle < 0 ||
        !ReadFile(HandleOf(m_handle), destination, static_cast<DWORD>(std::min(count, kLargestRead)), &read, nullptr)) {
        return -1;
    }
    return read;
}

int64_t ReadOnlyFile::Skip(int64_t offset) {
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER position;
    if (m_handle < 0 || !SetFilePointerEx(HandleOf(m_handle), distance, &position, FILE_CURRENT)) {
        return -1;
    }
    return position.QuadPart;
}

int64_t ReadOnlyFile::GetLength() const {
    LARGE_INTEGER size;
    if (m_handle < 0 || !GetFileSizeEx(HandleOf(m_handle), &size)) {
        return -1;
    }
    return size.QuadPart;
}
