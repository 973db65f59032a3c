#include "platform/os/windows/WidePath.h"

#include "platform/os/windows/WideText.h"

#include <windows.h>

#include <algorithm>

namespace {

bool IsSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

}  // namespace

std::wstring WidePath(std::string_view path) {
    std::wstring wide = WideFromUtf8(path);
    // Leaves room for the names the callers add inside a folder (CreateDirectoryW's limit is
    // MAX_PATH less an 8.3 name).
    if (wide.size() < MAX_PATH - 12)
        return wide;
    const bool drive = wide.size() >= 3 && wide[1] == L':' && IsSeparator(wide[2]);
    const bool unc =
        wide.size() >= 3 && IsSeparator(wide[0]) && IsSeparator(wide[1]) && wide[2] != L'?' && wide[2] != L'.';
    if (!drive && !unc)
        return wide;
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    return drive ? L"\\\\?\\" + wide : L"\\\\?\\UNC\\" + wide.substr(2);
}
