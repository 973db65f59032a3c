/*
 * Implements the window link on GTK. Init opens the toolkit and builds the icons, cursor and CSS
 * provider that the main window shares. CreateMainWindow builds the window and connects its
 * signals with the manager as their data, and Update pumps the default GLib context. The static
 * callbacks recover the manager from that data pointer. They route configure and iconify changes
 * through OnConfigured and OnSize, which keep the last position, client size and minimised state
 * to decide which events to raise.
 */
#include "app/ApplicationManagerGtk.h"

#include "engine/base/Log.h"
#include "engine/globals/EngineGlobals.h"
#include "platform/os/MessageBox.h"
#include "wx/ProgramIconPng.h"

#include <algorithm>
#include <span>

namespace {

constexpr const char* kMainWindowClassName = "TesselMainWindowClass";
constexpr int kMainWindowLeft = 100;
constexpr int kMainWindowTop = 100;

// The program's icon at the large and small icon sizes; empty, with a warning, if unreadable.
GList* LoadProgramIcons() {
    const std::span<const unsigned char> png = ProgramIconPng();
    // The stream reads the embedded bytes in place, with no free function. It is released straight
    // after decoding, while the span's bytes are still there.
    GInputStream* stream = g_memory_input_stream_new_from_data(png.data(), static_cast<gssize>(png.size()), nullptr);
    GError* error = nullptr;
    GdkPixbuf* picture = gdk_pixbuf_new_from_stream(stream, nullptr, &error);
    g_object_unref(stream);
    // On failure the error is logged and freed. The null returned is an empty icon list, which
    // both gtk_window_set_icon_list and g_list_free_full accept.
    if (picture == nullptr) {
        LogWarningLine("Could not read the main window's icon: %s", error->message);
        g_error_free(error);
        return nullptr;
    }
    GList* icons = nullptr;
    // One scaled copy per size: large (drag-and-drop size) first, then small (menu size). The
    // decoded picture is released afterwards, because the list holds its own pixbufs.
    for (GtkIconSize iconSize : {GTK_ICON_SIZE_DND, GTK_ICON_SIZE_MENU}) {
        int width = 0;
        int height = 0;
        gtk_icon_size_lookup(iconSize, &width, &height);
        icons = g_list_append(icons, gdk_pixbuf_scale_simple(picture, width, height, GDK_INTERP_BILINEAR));
    }
    g_object_unref(picture);
    return icons;
}

// Ends Update's dispatching: it runs once nothing but low-priority idle work is ready.
gboolean MarkDrained(gpointer drained) {
    *static_cast<bool*>(drained) = true;
    // Removed after one run, so each Update adds and consumes exactly one idle source.
    return G_SOURCE_REMOVE;
}

}  // namespace

ApplicationManager* CreateApplicationManager() {
    return new ApplicationManagerGtk();
}

ApplicationManagerGtk::~ApplicationManagerGtk() {
    if (m_window != nullptr) {
        // Disconnected first, so the destroy below never reaches OnDestroy and m_windowDestroyed
        // is not raised while the manager is torn down.
        g_signal_handlers_disconnect_by_data(m_window, this);
        gtk_widget_destroy(m_window);
    }
    g_list_free_full(m_icons, g_object_unref);
    if (m_cursor != nullptr) {
        g_object_unref(m_cursor);
    }
    if (m_background != nullptr) {
        g_object_unref(m_background);
    }
}

void ApplicationManagerGtk::Init() {
    // After a success a second call does nothing; after a failure each call tries the display
    // again.
    if (m_windowSystemReady) {
        return;
    }
    m_windowSystemReady = gtk_init_check(nullptr, nullptr);
    if (!m_windowSystemReady) {
        // GTK says nothing about why; the display it tried is what a user can act on.
        const char* display = g_getenv("DISPLAY");
        m_windowSystemError = std::string("cannot open display: ") + (display != nullptr ? display : "");
        return;
    }
    m_icons = LoadProgramIcons();
    m_cursor = gdk_cursor_new_for_display(gdk_display_get_default(), GDK_LEFT_PTR);
    m_background = gtk_css_provider_new();
    // The selector names the style class that CreateMainWindow adds, so only the main window gets
    // the white background.
    const std::string css = std::string("window.") + kMainWindowClassName + " { background-color: #ffffff; }";
    gtk_css_provider_load_from_data(m_background, css.c_str(), -1, nullptr);
}

WindowHandle ApplicationManagerGtk::CreateMainWindow() {
    if (m_window != nullptr) {
        return m_window;
    }
    // Without a display, each call shows the recorded reason again and returns null.
    if (!m_windowSystemReady) {
        MessageBox::Show("Failed to create main window, error: '" + m_windowSystemError + "'\n",
                         "Main Window Creation Error", MessageBoxButtons::Ok);
        return nullptr;
    }
    m_window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(m_window);
    const std::string title = "Tessel : Mortar " + g_mainWindowTitleSuffix;
    gtk_window_set_title(window, title.c_str());
    // A caption with the window menu and close button, but no sizing border.
    gtk_window_set_resizable(window, FALSE);
    gtk_window_set_icon_list(window, m_icons);
    GtkStyleContext* style = gtk_widget_get_style_context(m_window);
    gtk_style_context_add_class(style, kMainWindowClassName);
    gtk_style_context_add_provider(style, GTK_STYLE_PROVIDER(m_background), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);

    // Every handler receives this manager as its data, which is what lets the destructor
    // disconnect them all by that pointer.
    g_signal_connect(m_window, "configure-event", G_CALLBACK(&OnConfigureEvent), this);
    g_signal_connect(m_window, "window-state-event", G_CALLBACK(&OnWindowStateEvent), this);
    g_signal_connect(m_window, "focus-in-event", G_CALLBACK(&OnFocusInEvent), this);
    g_signal_connect(m_window, "focus-out-event", G_CALLBACK(&OnFocusOutEvent), this);
    g_signal_connect(m_window, "realize", G_CALLBACK(&OnRealize), this);
    g_signal_connect(m_window, "destroy", G_CALLBACK(&OnDestroy), this);

    // The client area takes the configured size; the window system adds its frame around it.
    const FlexVector2<int> size = GetConfiguredSize();
    // GTK needs a positive request, so a zero or negative axis becomes 1. For example, a
    // configured (0, 600) requests (1, 600).
    gtk_widget_set_size_request(m_window, std::max(1, size.x), std::max(1, size.y));
    gtk_window_move(window, kMainWindowLeft, kMainWindowTop);
    // A show command of 0 leaves the window created but hidden.
    if (g_showCommand != 0) {
        gtk_widget_show(m_window);
    }
    return m_window;
}

WindowRect ApplicationManagerGtk::GetWindowRect() const {
    // The GdkWindow exists only once the widget is realised. Before that, or with no main window,
    // the configured size is used.
    GdkWindow* window = m_window != nullptr ? gtk_widget_get_window(m_window) : nullptr;
    if (window == nullptr) {
        return ApplicationManager::GetWindowRect();
    }
    GdkRectangle frame;
    // The frame extents include the decorations. For example, x 100, y 100, width 820, height 640
    // gives (100, 100, 920, 740).
    gdk_window_get_frame_extents(window, &frame);
    return WindowRect{frame.x, frame.y, frame.x + frame.width, frame.y + frame.height};
}

void ApplicationManagerGtk::Update() {
    GMainContext* context = g_main_context_default();
    bool drained = false;
    // A low-priority idle source runs only when nothing of higher priority is ready. So once it
    // has run, every pending event has been dispatched.
    g_idle_add_full(G_PRIORITY_LOW, &MarkDrained, &drained, nullptr);
    while (!drained) {
        // Non-blocking: an iteration with nothing ready returns at once, and the loop repeats
        // until the marker has run.
        g_main_context_iteration(context, FALSE);
    }
}

void ApplicationManagerGtk::OnSize(bool minimized, const FlexVector2<int>& clientSize) {
    // Minimising stores true and returns. The restoring notification stores false and also
    // returns, so only the next size change raises m_windowResized.
    if (minimized || m_minimized) {
        m_minimized = minimized;
        return;
    }
    m_windowResized.Raise(clientSize);
}

void ApplicationManagerGtk::OnConfigured(const FlexVector2<int>& position, const FlexVector2<int>& clientSize) {
    // The first configure after creation counts as both a move and a resize; later configures
    // raise only what changed.
    const bool moved = !m_configured || position != m_position;
    const bool resized = !m_configured || clientSize != m_clientSize;
    m_configured = true;
    m_position = position;
    m_clientSize = clientSize;
    if (moved) {
        m_windowMoved.Raise();
    }
    if (resized) {
        // The iconified state is read from the GdkWindow, so a configure that arrives while
        // minimised only refreshes m_minimized.
        OnSize(IsIconified(), clientSize);
    }
}

bool ApplicationManagerGtk::IsIconified() const {
    GdkWindow* window = m_window != nullptr ? gtk_widget_get_window(m_window) : nullptr;
    return window != nullptr && (gdk_window_get_state(window) & GDK_WINDOW_STATE_ICONIFIED) != 0;
}

gboolean ApplicationManagerGtk::OnConfigureEvent(GtkWidget*, GdkEventConfigure* event, gpointer manager) {
    static_cast<ApplicationManagerGtk*>(manager)->OnConfigured({event->x, event->y}, {event->width, event->height});
    // FALSE lets the toolkit's own handling of the event go on; every handler here returns it.
    return FALSE;
}

gboolean ApplicationManagerGtk::OnWindowStateEvent(GtkWidget*, GdkEventWindowState* event, gpointer manager) {
    // Only a change of the iconified bit matters. The event carries no size, so the last
    // configured client size is passed.
    if ((event->changed_mask & GDK_WINDOW_STATE_ICONIFIED) != 0) {
        auto* self = static_cast<ApplicationManagerGtk*>(manager);
        self->OnSize((event->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0, self->m_clientSize);
    }
    return FALSE;
}

gboolean ApplicationManagerGtk::OnFocusInEvent(GtkWidget*, GdkEventFocus*, gpointer manager) {
    static_cast<ApplicationManagerGtk*>(manager)->m_focusGained.Raise();
    return FALSE;
}

gboolean ApplicationManagerGtk::OnFocusOutEvent(GtkWidget*, GdkEventFocus*, gpointer manager) {
    static_cast<ApplicationManagerGtk*>(manager)->m_focusLost.Raise();
    return FALSE;
}

void ApplicationManagerGtk::OnRealize(GtkWidget* widget, gpointer manager) {
    // A cursor can be set only on an existing GdkWindow, and realize is when it first exists.
    gdk_window_set_cursor(gtk_widget_get_window(widget), static_cast<ApplicationManagerGtk*>(manager)->m_cursor);
}

void ApplicationManagerGtk::OnDestroy(GtkWidget*, gpointer manager) {
    auto* self = static_cast<ApplicationManagerGtk*>(manager);
    // Forgotten first: a handler of the event must not reach the window being destroyed.
    self->m_window = nullptr;
    // Resetting this state makes a later window's first configure raise both move and resize, with
    // no restore swallowed.
    self->m_configured = false;
    self->m_minimized = false;
    self->m_windowDestroyed.Raise();
}
