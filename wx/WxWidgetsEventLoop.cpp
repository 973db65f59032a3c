#include "wx/WxWidgetsEventLoop.h"

#include "engine/base/Log.h"
#include "engine/globals/EngineGlobals.h"
#include "wx/WxWidgetsApp.h"

#include <wx/app.h>

bool WxWidgetsEventLoop::RunOnce() {
    return RunIteration(nullptr);
}

bool WxWidgetsEventLoop::WaitForEventsUntil(std::chrono::steady_clock::time_point deadline) {
    return RunIteration(&deadline);
}

bool WxWidgetsEventLoop::ProcessIdleIfDue() {
    const bool toolkitWork = WxWidgetsApp::Get().TakeIdleWork();
    if (!m_idleDue && !toolkitWork && wxPendingDelete.IsEmpty()) {
        return false;
    }
    m_idleDue = ProcessIdle();
    return m_idleDue;
}

void WxWidgetsEventLoop::FlushPendingEvents() {
    wxEventLoopActivator activate(this);
    bool didWork = true;
    while (didWork) {
        didWork = false;
        if (wxTheApp->HasPendingEvents()) {
            wxTheApp->ProcessPendingEvents();
            didWork = true;
        }
        if (Pending()) {
            Dispatch();
            wxTheApp->RethrowStoredException();
            didWork = true;
        }
    }
}

// The exit code has no use: the program always returns 0.
void WxWidgetsEventLoop::ScheduleExit(int) {
    m_shouldExit = true;
    WakeUp();
}

void WxWidgetsEventLoop::WakeUp() {
    wxEventLoop::WakeUp();
    m_messageWait.WakeUp();
}

bool WxWidgetsEventLoop::RunIteration(const std::chrono::steady_clock::time_point* waitDeadline) {
    if (IsRunning()) {
        ReportAssertion("Can't reenter a message loop.", __FILE__, __LINE__);
        return false;
    }
    wxEventLoopActivator activate(this);
    bool handled = false;
    try {
        if (IsToolkitEventWaiting() || (waitDeadline == nullptr && Pending())) {
            handled = true;
            HandleWaitingMessage();
        } else if (waitDeadline != nullptr) {
            handled = WaitForMessage(*waitDeadline);
        }
        if (g_quitRequested) {
            FlushPendingEvents();
        }
    } catch (...) {
        HandleEscapedException();
    }
    m_idleDue = m_idleDue || handled;
    return handled;
}

// Queuing a toolkit event or asking the loop to exit posts no system message on this platform
// (the toolkit wakes itself through an idle source instead), so both are looked for apart from
// the system's queue; unlike a look at that queue, this costs no call into the window system.
bool WxWidgetsEventLoop::IsToolkitEventWaiting() {
    return m_shouldExit || wxTheApp->HasPendingEvents();
}

void WxWidgetsEventLoop::HandleWaitingMessage() {
    if (m_shouldExit) {
        g_quitRequested = true;
        return;
    }
    wxTheApp->ProcessPendingEvents();
    if (m_shouldExit) {
        g_quitRequested = true;
        return;
    }
    if (Pending()) {
        const bool quitMessage = !m_messageWait.DispatchWaiting(*this);
        wxTheApp->RethrowStoredException();
        NoteExitRequest(quitMessage);
    }
}

// Sleeps until a system message, signal or timer comes (MessageWait) and dispatches it; a message
// already waiting is dispatched without sleeping, so an idle wait needs no look at the queue.
// Past the deadline there is no sleep, only that look. The look is taken beforehand as well when
// the toolkit has asked for an idle pass since the last wait: on GTK it removes the idle source
// that the request installed, which the timed dispatch would otherwise run at once.
bool WxWidgetsEventLoop::WaitForMessage(std::chrono::steady_clock::time_point deadline) {
    const bool pastDeadline = deadline <= std::chrono::steady_clock::now();
    const bool idleWakeUp = WxWidgetsApp::Get().TakeIdleWakeUp();
    if (pastDeadline || idleWakeUp) {
        if (Pending()) {
            HandleWaitingMessage();
            return true;
        }
        if (pastDeadline) {
            return false;
        }
    }
    // A system wait may end a little before its deadline; the rest is waited for, so that a wait
    // that handled nothing has always reached its deadline.
    int dispatched = -1;
    while (dispatched == -1 && std::chrono::steady_clock::now() < deadline) {
        dispatched = m_messageWait.WaitAndDispatch(*this, deadline);
    }
    wxTheApp->RethrowStoredException();
    NoteExitRequest(dispatched == 0);
    return dispatched != -1;
}

// A handler that asked the loop to exit, or the system's quit message, ends the loop.
void WxWidgetsEventLoop::NoteExitRequest(bool quitMessage) {
    if (m_shouldExit || quitMessage) {
        g_quitRequested = true;
    }
}

// Called inside a catch block: the application decides whether the loop goes on, ends, or lets
// the exception continue outwards.
void WxWidgetsEventLoop::HandleEscapedException() {
    try {
        if (!wxTheApp->OnExceptionInMainLoop()) {
            g_quitRequested = true;
        }
    } catch (...) {
        OnExit();
        throw;
    }
}
