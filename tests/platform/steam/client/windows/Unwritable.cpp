// Unwritable.cpp: the read-only attribute, which refuses every opening for writing.
#include "tests/platform/steam/client/Unwritable.h"

#include "platform/os/windows/WideText.h"

#include <windows.h>

// Only the read-only bit is toggled; every other attribute is written back as it was, and a path
// whose attributes cannot be read fails before anything is set.
bool SetUnwritable(const std::string& path, bool unwritable) {
    const std::wstring wide = WideFromUtf8(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD changed = unwritable ? (attributes | FILE_ATTRIBUTE_READONLY) : (attributes & ~FILE_ATTRIBUTE_READONLY);
    return SetFileAttributesW(wide.c_str(), changed) != 0;
}
