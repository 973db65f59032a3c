// PausePoint.cpp: two named events instead of SIGSTOP and SIGCONT. The resume event is made
// before the paused one is set, so a parent that sees the pause can always open it.
#include "platform/steam/faults/PausePoint.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace steamlocal {

void PausePoint(const char* point) {
    const char* requested = std::getenv("BRIX_STEAM_PAUSE_POINT");
    if (requested == nullptr || std::strcmp(requested, point) != 0)
        return;
    const std::wstring pid = std::to_wstring(GetCurrentProcessId());
    HANDLE resume = CreateEventW(nullptr, TRUE, FALSE, (k_resumeEvent + pid).c_str());
    HANDLE paused = CreateEventW(nullptr, TRUE, FALSE, (k_pausedEvent + pid).c_str());
    if (resume != nullptr && paused != nullptr && SetEvent(paused))
        WaitForSingleObject(resume, INFINITE);
    if (paused != nullptr)
        CloseHandle(paused);
    if (resume != nullptr)
        CloseHandle(resume);
}

}  // namespace steamlocal
