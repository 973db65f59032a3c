/*
 * Reads the thread's last Win32 error and turns a code into "( code ) text", using the system's
 * own message.
 */
#include "platform/os/LastError.h"

#include "platform/os/windows/WideText.h"

#include <windows.h>

int LastError::GetCode() {
    return static_cast<int>(GetLastError());
}

std::string LastError::GetText() {
    return Describe(GetCode());
}

// The system's own text for the code, without the line end it carries.
std::string LastError::Describe(int code) {
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // FormatMessageW allocates the buffer itself, so it is handed the address of the pointer and
    // LocalFree releases it; a zero length gives "Unknown error".
    std::string described = length > 0 ? Utf8FromWide(std::wstring_view(text, length)) : "Unknown error";
    LocalFree(text);
    // Strips trailing CR, LF and spaces: "text.\r\n" becomes "text.".
    while (!described.empty() && (described.back() == '\n' || described.back() == '\r' || described.back() == ' '))
        described.pop_back();
    return "( " + std::to_string(code) + " ) " + described;
}
