#include "app/QuitSignals.h"

#include "platform/os/MessageBox.h"
#include "wx/WxWidgetsApp.h"
#include "wx/WxWidgetsEventLoop.h"

#include <csignal>

namespace {
constexpr int kQuitSignals[] = {SIGTERM, SIGINT};

// The toolkit's own handler of each quit signal, which defers the work to its loop.
struct sigaction g_toolkitHandlers[2];

void OnQuitSignal(int) {
    if (WxWidgetsEventLoop* loop = WxWidgetsApp::Get().m_eventLoop.get())
        loop->ScheduleExit();
}

// Runs inside the signal. A modal box runs a loop of its own in which the toolkit's deferred
// handler never runs, so while one shows, the signal takes its default action: the program ends.
void OnSignal(int signal, siginfo_t* info, void* context) {
    if (MessageBox::IsShowing()) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    const struct sigaction& toolkit = g_toolkitHandlers[signal == SIGTERM ? 0 : 1];
    if (toolkit.sa_flags & SA_SIGINFO)
        toolkit.sa_sigaction(signal, info, context);
    else if (toolkit.sa_handler != SIG_DFL && toolkit.sa_handler != SIG_IGN)
        toolkit.sa_handler(signal);
}
}  // namespace

void InstallQuitSignals() {
    for (int i = 0; i < 2; ++i) {
        wxTheApp->SetSignalHandler(kQuitSignals[i], OnQuitSignal);
        struct sigaction ours {};
        ours.sa_sigaction = OnSignal;
        ours.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&ours.sa_mask);
        sigaction(kQuitSignals[i], &ours, &g_toolkitHandlers[i]);
    }
}
