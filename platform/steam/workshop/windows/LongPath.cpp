// LongPath.cpp: GetFullPathNameW, then the prefix.
#include "platform/steam/workshop/windows/LongPath.h"

#include "platform/os/windows/WideText.h"

#include <windows.h>

#include <algorithm>

namespace steamlocal {

namespace {

bool StartsWith(const std::wstring& text, const wchar_t* prefix) {
    // rfind starting at position 0 can match only at the very start, so this is a prefix test.
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

std::wstring LongPath(const std::string& path) {
    std::wstring wide = WideFromUtf8(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    if (StartsWith(wide, L"\\\\?\\") || StartsWith(wide, L"\\\\.\\"))
        return wide;
    // Asked with no buffer, the call returns the length needed including the terminating null. A
    // result of 0 means failure, and the path is then returned without a prefix.
    DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return wide;
    std::wstring full(size, L'\0');
    size = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    // The second call returns the length without the null, so the resize drops the null from the
    // string.
    full.resize(size);
    // A UNC path such as \\server\share\x becomes \\?\UNC\server\share\x.
    if (StartsWith(full, L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

}  // namespace steamlocal
