// ApplicationManagerWin32: the application manager on Windows.
//
// Init registers the main window class "TesselMainWindowClass" (redrawn on every size change, the
// program's icon resource 101 at the large and small icon sizes, the arrow cursor, a white
// background); a failed registration is ignored, as a later creation then says why.
// CreateMainWindow makes the one main window, titled "Tessel : Mortar " and
// g_mainWindowTitleSuffix, with a caption and window menu but no sizing border, its client area
// sized from the display-mode variables, placed at (100, 100) and shown with g_showCommand; when
// it cannot be created the user is told in a message box and the manager goes on without one.
// Update translates and dispatches every message waiting in the thread's queue, for any window,
// the toolkit's included; a quit message is left in the queue for the toolkit's loop, which ends
// the program on it.
//
// The main window's messages map onto the manager's events: a move raises m_windowMoved, a size
// goes through OnSize (a resize by dragging is published once, when the drag ends), focus raises
// m_focusGained or m_focusLost, and destruction forgets the window and raises m_windowDestroyed.
// Destroying the manager destroys the window without raising anything.
#pragma once

#include "app/ApplicationManager.h"

class ApplicationManagerWin32 : public ApplicationManager {
public:
    ApplicationManagerWin32() = default;
    ApplicationManagerWin32(const ApplicationManagerWin32&) = delete;
    ApplicationManagerWin32& operator=(const ApplicationManagerWin32&) = delete;
    ~ApplicationManagerWin32() override;

    // The main window's rectangle on the screen; without a window, the configured size.
    WindowRect GetWindowRect() const override;
    // The main window (an HWND), created on the first call; null when it could not be made.
    WindowHandle CreateMainWindow() override;
    void Init() override;
    void Shutdown() override {}
    void Update() override;

    // A size message of the main window: while or when it is minimised only the minimised state
    // is kept (so the first size after restoring raises nothing); during a drag nothing is
    // raised; otherwise m_windowResized is raised with the client size.
    void OnSize(bool minimized, const FlexVector2<int>& clientSize);
    // A drag of the window's frame starts or ends; the end publishes the client size.
    void OnEnterSizeMove();
    void OnExitSizeMove();
    // The main window is being destroyed: forgotten, then announced.
    void OnDestroyed();

    WindowHandle GetMainWindow() const { return m_hwnd; }
    bool IsMinimized() const { return m_minimized; }

private:
    FlexVector2<int> GetClientSize() const;

    unsigned long m_windowStyle = 0;
    unsigned long m_windowExStyle = 0;
    WindowHandle m_hwnd = nullptr;
    bool m_minimized = false;
    bool m_inSizeMove = false;
};
