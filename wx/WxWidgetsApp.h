// WxWidgetsApp: the toolkit application object, prepared for a loop that the engine owns.
//
// The toolkit creates it at entry (wxEntryStart) through the factory registered in
// WxWidgetsApp.cpp. The toolkit's own run loop and its exit hook are never entered; instead
// start-up calls OnInit once, directly, and the engine's main loop drives m_eventLoop. The
// object lives until the process ends; destroying it destroys the loop.
#pragma once

#include "wx/WxWidgetsEventLoop.h"

#include <atomic>
#include <memory>

#include <wx/app.h>

class WxWidgetsApp : public wxApp {
public:
    // Creates the engine-driven event loop (replacing one made before), routes the toolkit's log
    // and message boxes to the engine's and registers the XRC and PNG handlers; the layouts are
    // loaded by whoever knows their folder (LoadXrcDirectory). Always true.
    bool OnInit() override;

    // The toolkit's request to end its main loop (made, for example, when the exception hook
    // declines an exception that escaped a handler) asks the engine-driven loop to end instead.
    void ExitMainLoop() override;

    // The toolkit asks for an idle pass (a queued event, a timer, a window added). On GTK this
    // installs an idle source that would end the loop's next wait at once; the request is noted
    // so that the loop removes that source before it waits, and runs an idle pass (see
    // WxWidgetsEventLoop). Any thread.
    void WakeUpIdle() override;

    // Sees every toolkit event before it is processed, and notes that one other than an idle or
    // update-UI event (which idle passes send) was, so that an idle pass follows. Changes nothing.
    int FilterEvent(wxEvent& event) override;

    // True once after each WakeUpIdle; any thread.
    bool TakeIdleWakeUp() { return m_idleWakeUp.exchange(false); }

    // True once after a WakeUpIdle or an event seen by FilterEvent: something that an idle pass
    // may have to follow up happened since the previous call. Any thread.
    bool TakeIdleWork() { return m_idleWork.exchange(false); }

    // The application object the toolkit created; only valid after the toolkit's entry.
    static WxWidgetsApp& Get();

    // The engine-driven event loop: null until OnInit. The toolkit's own main-loop pointer stays
    // null, so nothing of the toolkit tries to run or end this loop as its main loop.
    std::unique_ptr<WxWidgetsEventLoop> m_eventLoop;

private:
    std::atomic<bool> m_idleWakeUp{false};
    std::atomic<bool> m_idleWork{false};
};

wxDECLARE_APP(WxWidgetsApp);
