/*
 * Opens the file only long enough to ask its size, allowing all sharing, so a file that others are
 * writing or removing still answers; nothing comes back when it can't be opened or sized.
 */
#include "platform/os/FileSize.h"

#include "platform/os/windows/WidePath.h"

#include <windows.h>

std::optional<uint64_t> FileSize::Of(const std::string& path) {
    const HANDLE file =
        CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    LARGE_INTEGER size;
    const bool known = GetFileSizeEx(file, &size) != FALSE;
    // The handle is closed before the result is checked, so both outcomes release it.
    CloseHandle(file);
    if (!known) {
        return std::nullopt;
    }
    return static_cast<uint64_t>(size.QuadPart);
}
