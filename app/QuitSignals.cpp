/*
 * Sends SIGTERM and SIGINT through the toolkit's signal handling to OnQuitSignal, which asks any
 * existing engine loop to exit.
 */
#include "app/QuitSignals.h"

#include "wx/WxWidgetsApp.h"
#include "wx/WxWidgetsEventLoop.h"

#include <csignal>

namespace {
void OnQuitSignal(int) {
    if (WxWidgetsEventLoop* loop = WxWidgetsApp::Get().m_eventLoop.get())
        loop->ScheduleExit();
}
}  // namespace

void InstallQuitSignals() {
    for (int signal : {SIGTERM, SIGINT})
        wxTheApp->SetSignalHandler(signal, OnQuitSignal);
}
