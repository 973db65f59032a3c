// ApplicationManager: the engine's link to the window system.
//
// It prepares the engine's main window kind at Init, can create that window, can pump the thread's
// window-system events (Update, which may run toolkit handlers; the main loop needs no pump, as its
// wait dispatches them before each tick), and publishes the main window's focus, size, move and
// destroy notifications as events. Each system's implementation derives from it
// (ApplicationManagerGtk, ApplicationManagerWin32). The uploader never creates the main window, so
// its events never fire there. The process-wide manager is
// g_applicationManager, created and destroyed by the engine's start-up and shut-down; main thread
// only.
#pragma once

#include "app/ApplicationVideoSettingsManager.h"
#include "app/WindowRect.h"
#include "engine/console/FlexVector2.h"
#include "engine/events/Event.h"

#include <string>

// The system's main window (a GtkWindow for ApplicationManagerGtk, an HWND for
// ApplicationManagerWin32); null for none.
using WindowHandle = void*;

// Appended to the main window's title "Tessel : Mortar "; empty unless a program sets it.
extern std::string g_mainWindowTitleSuffix;

class ApplicationManager {
public:
    virtual ~ApplicationManager() = default;

    // The configured window size as a rectangle from (0, 0): app_fullScreenResolution in full
    // screen, else app_windowedResolution; each axis ordered so that left <= right, top <= bottom.
    virtual WindowRect GetWindowRect() const;

    // The main window, created and shown; the base has none and returns null.
    virtual WindowHandle CreateMainWindow() { return nullptr; }

    virtual void Init() = 0;
    virtual void Shutdown() = 0;

    // Dispatches the window-system events pending for this thread; returns when none is left.
    virtual void Update() = 0;

    ApplicationVideoSettingsManager m_videoSettings;
    Event<void()> m_focusGained;
    Event<void()> m_focusLost;
    Event<void()> m_windowDestroyed;
    Event<void(const FlexVector2<int>&)> m_windowResized;  // new client size (width, height)
    Event<void()> m_windowMoved;

protected:
    // The client size the configuration asks for: full-screen or windowed resolution.
    static FlexVector2<int> GetConfiguredSize();
};

// The process-wide application manager; null before start-up.
extern ApplicationManager* g_applicationManager;

// A new application manager of the system the program was built for, not yet initialised.
ApplicationManager* CreateApplicationManager();
