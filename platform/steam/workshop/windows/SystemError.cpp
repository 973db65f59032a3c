// SystemError.cpp: Win32 error codes, described in the system's language.
#include "platform/steam/workshop/SystemError.h"

#include "platform/os/windows/WideText.h"

#include <windows.h>

namespace steamlocal {

int SystemError::Last() {
    return static_cast<int>(GetLastError());
}

std::string SystemError::Describe(int code) {
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring described = length > 0 ? std::wstring(text, length) : L"error " + std::to_wstring(code);
    LocalFree(text);
    // The system's texts end with a full stop and a line break.
    while (!described.empty() && (described.back() == L'\n' || described.back() == L'\r' || described.back() == L'.'))
        described.pop_back();
    return Utf8FromWide(described);
}

bool SystemError::IsDiskFull(int code) {
    return code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL;
}

bool SystemError::IsMissing(int code) {
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

}  // namespace steamlocal
