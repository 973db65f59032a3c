#include "platform/os/WorkingDirectory.h"

#include "platform/os/windows/WidePath.h"

#include <windows.h>

std::string WorkingDirectory::Get() {
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    if (size == 0) {
        return std::string();
    }
    std::wstring buffer(size, L'\0');
    const DWORD length = GetCurrentDirectoryW(size, buffer.data());
    if (length == 0 || length >= size) {
        return std::string();
    }
    buffer.resize(length);
    std::string path = Utf8PathFromWide(buffer);
    // "C:/" keeps its slash, as "/" does on POSIX.
    if (path.size() > 3 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

bool WorkingDirectory::Set(const std::string& path) {
    return SetCurrentDirectoryW(WidePath(path).c_str()) != FALSE;
}
