#include "tests/support/ThisProcess.h"

#include "platform/os/windows/WideText.h"

#include <windows.h>

namespace {
// A status no test program ends with on its own (GoogleTest's are 0 and 1), so a test that sees it
// knows the end was this one.
constexpr UINT kCrashStatus = 0xDEAD;
}  // namespace

std::string ThisProcess::ExecutablePath() {
    // Room for the longest path Windows has.
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return Utf8FromWide(path);
}

void ThisProcess::EndAsACrashWould() {
    TerminateProcess(GetCurrentProcess(), kCrashStatus);
    // Terminating the current process does not return.
    __builtin_unreachable();
}

int ThisProcess::CrashStatus() {
    return static_cast<int>(kCrashStatus);
}
