// WxWidgetsApp: the toolkit application object, prepared for a loop that the engine owns.
//
// The toolkit creates it at entry (wxEntryStart) through the factory registered in
// WxWidgetsApp.cpp. The toolkit's own run loop and its exit hook are never entered; instead
// start-up calls OnInit once, directly, and the engine's main loop drives m_eventLoop. The
// object lives until the process ends; destroying it destroys the loop.
#pragma once

#include "wx/WxWidgetsEventLoop.h"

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

    // The application object the toolkit created; only valid after the toolkit's entry.
    static WxWidgetsApp& Get();

    // The engine-driven event loop: null until OnInit. The toolkit's own main-loop pointer stays
    // null, so nothing of the toolkit tries to run or end this loop as its main loop.
    std::unique_ptr<WxWidgetsEventLoop> m_eventLoop;
};

wxDECLARE_APP(WxWidgetsApp);
