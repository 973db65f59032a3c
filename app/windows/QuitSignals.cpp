#include "app/QuitSignals.h"

#include "platform/os/MessageBox.h"
#include "wx/WxWidgetsApp.h"
#include "wx/WxWidgetsEventLoop.h"

#include <windows.h>

namespace {
// Runs on the main thread, from the toolkit's loop.
void EndTheLoop() {
    if (WxWidgetsEventLoop* loop = WxWidgetsApp::Get().m_eventLoop.get())
        loop->ScheduleExit();
}

// Runs on a thread the system starts for the console's Ctrl+C, Ctrl+Break or close. The request
// is queued to the toolkit, which wakes its loop and runs it there (queuing is safe from any
// thread). While a modal box shows, its own loop would run it only once the box closed, so there
// the system's default handling ends the program at once.
BOOL WINAPI OnConsoleControl(DWORD) {
    if (MessageBox::IsShowing() || wxTheApp == nullptr)
        return FALSE;
    wxTheApp->CallAfter(&EndTheLoop);
    return TRUE;
}
}  // namespace

void InstallQuitSignals() {
    SetConsoleCtrlHandler(&OnConsoleControl, TRUE);
}
