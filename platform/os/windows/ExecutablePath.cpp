#include "platform/os/ExecutablePath.h"

#include "platform/os/windows/WidePath.h"

#include <windows.h>

std::string ExecutablePath::Get() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return std::string();
        // A path that filled the buffer may have been cut short: try again with room to spare.
        if (length < buffer.size()) {
            buffer.resize(length);
            return Utf8PathFromWide(buffer);
        }
        buffer.resize(buffer.size() * 2);
    }
}
