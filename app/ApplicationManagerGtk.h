// ApplicationManagerGtk: the application manager on GTK 3.
//
// Init prepares the main window's kind "TesselMainWindowClass" (style class, the program's icon at
// the large and small icon sizes, the arrow cursor, a white background); it needs the window system
// (the toolkit has normally opened the display already) and otherwise leaves the manager able to
// pump but not to create a window. CreateMainWindow makes the one main window, titled
// "Tessel : Mortar " and g_mainWindowTitleSuffix, with a caption and close button but no sizing
// border, its client area sized from the display-mode variables, placed at (100, 100) and shown;
// when it cannot be created the user is told in a message box and the manager goes on without
// one. Update dispatches every pending event of the thread's main GLib context, toolkit windows
// included.
//
// The main window's events map onto the manager's events: a move raises m_windowMoved, a change
// of client size goes through OnSize, keyboard focus raises m_focusGained or m_focusLost, and
// destruction (by the user closing it, or anyone else) forgets the window and raises
// m_windowDestroyed. Destroying the manager destroys the window without raising anything.
#pragma once

#include "app/ApplicationManager.h"

#include <gtk/gtk.h>

#include <string>

class ApplicationManagerGtk : public ApplicationManager {
public:
    ApplicationManagerGtk() = default;
    ApplicationManagerGtk(const ApplicationManagerGtk&) = delete;
    ApplicationManagerGtk& operator=(const ApplicationManagerGtk&) = delete;
    ~ApplicationManagerGtk() override;

    // The main window's outer rectangle on the screen; without a window, the configured size.
    WindowRect GetWindowRect() const override;
    // The main window (a GtkWindow), created on the first call; null when it could not be made.
    WindowHandle CreateMainWindow() override;
    void Init() override;
    void Shutdown() override {}
    void Update() override;

    // A size notification of the main window: while or when it is minimised only the minimised
    // state is kept (so the first notification after restoring raises nothing); otherwise
    // m_windowResized is raised with the client size.
    void OnSize(bool minimized, const FlexVector2<int>& clientSize);

    GtkWidget* GetMainWindow() const { return m_window; }
    bool IsMinimized() const { return m_minimized; }

private:
    static gboolean OnConfigureEvent(GtkWidget* widget, GdkEventConfigure* event, gpointer manager);
    static gboolean OnWindowStateEvent(GtkWidget* widget, GdkEventWindowState* event, gpointer manager);
    static gboolean OnFocusInEvent(GtkWidget* widget, GdkEventFocus* event, gpointer manager);
    static gboolean OnFocusOutEvent(GtkWidget* widget, GdkEventFocus* event, gpointer manager);
    static void OnRealize(GtkWidget* widget, gpointer manager);
    static void OnDestroy(GtkWidget* widget, gpointer manager);

    void OnConfigured(const FlexVector2<int>& position, const FlexVector2<int>& clientSize);
    bool IsIconified() const;

    bool m_windowSystemReady = false;
    std::string m_windowSystemError;  // why Init found no window system
    GList* m_icons = nullptr;         // GdkPixbufs, large then small
    GdkCursor* m_cursor = nullptr;
    GtkCssProvider* m_background = nullptr;

    GtkWidget* m_window = nullptr;
    bool m_minimized = false;
    bool m_configured = false;  // a first position and size have been seen
    FlexVector2<int> m_position;
    FlexVector2<int> m_clientSize;
};
