#include "tests/support/ProgramCommand.h"

#include "platform/os/windows/WideText.h"

#include <windows.h>

std::vector<std::string> ProgramCommand(const std::string& builtPath) {
    // Room for the longest path Windows has.
    std::wstring self(32768, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    const std::string folder = Utf8FromWide(self.substr(0, self.find_last_of(L"\\/") + 1));
    return {folder + builtPath.substr(builtPath.find_last_of("\\/") + 1)};
}
