// WxWidgetsEventLoop: the toolkit's event loop, run by the engine one iteration at a time.
//
// The toolkit's own run loop is never entered. The engine's main loop calls WaitForEventsUntil,
// so that an idle program sleeps until the next tick is due, and when that handled nothing it
// runs an engine tick and the loop's idle pass if one is due (ProcessIdleIfDue). RunOnce and
// WaitForEventsUntil make this loop the toolkit's active loop while they run and put the previous
// one back afterwards.
//
// What ends the program (each sets g_quitRequested, after which the events still queued are
// flushed): the loop being asked to exit (Exit, ScheduleExit, also from a signal handler run by
// the toolkit), an exit request made by a message the loop dispatched, the system's quit message
// (WM_QUIT on Windows, from this program or another), and an exception escaping a handler that
// the application's exception hook does not absorb.
//
// Calling RunOnce or WaitForEventsUntil from inside a handler that this loop dispatched is a
// programming error: it is reported as an assertion and the call returns false, doing nothing.
// Main thread only.
#pragma once

#include "wx/MessageWait.h"

#include <chrono>

#include <wx/evtloop.h>

class WxWidgetsEventLoop : public wxEventLoop {
public:
    // Handles what is waiting: queued toolkit events, then one system message. True when
    // something was waiting; false (and nothing changed) when the queue was empty.
    bool RunOnce();

    // Handles what is waiting as RunOnce does; when nothing is, sleeps until a system message
    // arrives or the deadline passes and handles that message. True when something was handled.
    bool WaitForEventsUntil(std::chrono::steady_clock::time_point deadline);

    // The idle pass (ProcessIdle: idle events, deferred destruction of closed windows, each
    // window's own idle work), run only when something may have left it work: this loop handled
    // a message, the toolkit processed an event or asked for an idle pass (WxWidgetsApp), a window
    // awaits destruction, or the previous pass asked for more. As in the toolkit's own loop, an
    // idle program does not run one at every tick. True when the pass asked for more.
    bool ProcessIdleIfDue();

    // Processes queued toolkit events and dispatches system messages until neither is left.
    void FlushPendingEvents();

    // Asks the loop to end; works whether or not the loop is running at the moment, which the
    // toolkit's own version for this platform requires.
    void ScheduleExit(int exitCode = 0) override;

    // Ends a wait in progress (the toolkit's, and this loop's own on Windows). Any thread.
    void WakeUp() override;

private:
    bool RunIteration(const std::chrono::steady_clock::time_point* waitDeadline);
    bool IsToolkitEventWaiting();
    void HandleWaitingMessage();
    bool WaitForMessage(std::chrono::steady_clock::time_point deadline);
    void NoteExitRequest(bool quitMessage);
    void HandleEscapedException();

    MessageWait m_messageWait;
    bool m_idleDue = true;
};
