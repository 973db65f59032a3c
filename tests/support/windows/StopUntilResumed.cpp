#include "tests/support/StopUntilResumed.h"

#include "platform/steam/faults/PausePoint.h"

#include <windows.h>

#include <string>

void StopUntilResumed() {
    // The resume event exists before the paused one is set, so a parent that sees the pause can
    // always open it.
    const std::wstring id = std::to_wstring(GetCurrentProcessId());
    HANDLE resume = CreateEventW(nullptr, TRUE, FALSE, (steamlocal::k_resumeEvent + id).c_str());
    HANDLE paused = CreateEventW(nullptr, TRUE, FALSE, (steamlocal::k_pausedEvent + id).c_str());
    if (resume != nullptr && paused != nullptr && SetEvent(paused)) {
        WaitForSingleObject(resume, INFINITE);
    }
    if (paused != nullptr) {
        CloseHandle(paused);
    }
    if (resume != nullptr) {
        CloseHandle(resume);
    }
}
