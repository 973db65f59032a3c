#include "app/QuitSignals.h"

#include "platform/os/MessageBox.h"

#include <windows.h>

namespace {
DWORD g_mainThread = 0;

// Runs on a thread the system starts for the console's Ctrl+C, Ctrl+Break or close. The quit
// message reaches the main thread's queue, where the toolkit's loop ends the program on it. While
// a modal box shows, its own loop would take the message instead, so there the system's default
// handling ends the program at once.
BOOL WINAPI OnConsoleControl(DWORD) {
    if (MessageBox::IsShowing())
        return FALSE;
    return PostThreadMessageW(g_mainThread, WM_QUIT, 0, 0);
}
}  // namespace

void InstallQuitSignals() {
    g_mainThread = GetCurrentThreadId();
    SetConsoleCtrlHandler(&OnConsoleControl, TRUE);
}
