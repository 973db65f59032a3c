// EnvironmentVariable.cpp: the system's UTF-16 block is read directly; changes go through the C
// library, which updates both its own copies and the system's block.
#include "platform/os/EnvironmentVariable.h"

#include "platform/os/windows/WideText.h"

#include <windows.h>

#include <cstdlib>

std::optional<std::string> EnvironmentVariable::Get(const std::string& name) {
    const std::wstring wideName = WideFromUtf8(name);
    std::wstring value(64, L'\0');
    for (;;) {
        SetLastError(ERROR_SUCCESS);
        const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (length == 0)
            return GetLastError() == ERROR_ENVVAR_NOT_FOUND ? std::nullopt : std::optional<std::string>(std::string());
        if (length < value.size()) {
            value.resize(length);
            return Utf8FromWide(value);
        }
        value.resize(length);  // the size needed, its terminating zero included
    }
}

bool EnvironmentVariable::Set(const std::string& name, const std::string& value) {
    return _wputenv_s(WideFromUtf8(name).c_str(), WideFromUtf8(value).c_str()) == 0;
}

bool EnvironmentVariable::Unset(const std::string& name) {
    return _wputenv_s(WideFromUtf8(name).c_str(), L"") == 0;
}
