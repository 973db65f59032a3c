// ApplicationManagerGtk with a real window on the test display: creation, the rectangle, the
// window events mapped onto the manager's events, the size rules, and the event pump.
#include "app/ApplicationManagerGtk.h"

#include "engine/console/CvarsApplication.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

// Counts each manager event it receives; sizes keeps every published client size in arrival order,
// so tests can check both the first and the latest.
class WindowEvents : public EventReceiver {
public:
    // Each connection is registered with this receiver, which lets the lifetime test check that
    // none remain once the manager is gone.
    explicit WindowEvents(ApplicationManager& manager) {
        manager.m_focusGained.Connect(this, MakeDelegate<&WindowEvents::OnFocusGained>(this));
        manager.m_focusLost.Connect(this, MakeDelegate<&WindowEvents::OnFocusLost>(this));
        manager.m_windowDestroyed.Connect(this, MakeDelegate<&WindowEvents::OnDestroyed>(this));
        manager.m_windowResized.Connect(this, MakeDelegate<&WindowEvents::OnResized>(this));
        manager.m_windowMoved.Connect(this, MakeDelegate<&WindowEvents::OnMoved>(this));
    }
    void OnFocusGained() { ++focusGained; }
    void OnFocusLost() { ++focusLost; }
    void OnDestroyed() { ++destroyed; }
    void OnResized(const FlexVector2<int>& size) { sizes.push_back(size); }
    void OnMoved() { ++moved; }

    int focusGained = 0;
    int focusLost = 0;
    int destroyed = 0;
    int moved = 0;
    std::vector<FlexVector2<int>> sizes;
};

class ApplicationManagerGtkTest : public testing::Test {
protected:
    void SetUp() override {
        // The cvars are global, so they are saved and then set to a known 640x360 windowed state.
        // TearDown restores them so other tests are not affected.
        m_savedWindowedResolution = app_windowedResolution.m_value;
        m_savedFullScreen = app_fullScreen.m_value;
        app_windowedResolution.m_value = {640, 360};
        app_fullScreen.m_value = false;
        // Init runs after the cvars are set, so the manager starts from the configured size.
        m_manager.Init();
    }
    void TearDown() override {
        app_windowedResolution.m_value = m_savedWindowedResolution;
        app_fullScreen.m_value = m_savedFullScreen;
    }

    // Pumps until the condition holds; false if the display has not answered within seconds.
    bool PumpUntil(const std::function<bool()>& condition) {
        // Ten seconds bounds the wait, so a display that never answers fails the test instead of
        // hanging it.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp) {
                return false;
            }
            m_manager.Update();
            // Sleeps 1 ms between pumps so the loop does not spin while the display server
            // responds.
            g_usleep(1000);
        }
        return true;
    }

    GtkWidget* CreateShownWindow() {
        auto* window = static_cast<GtkWidget*>(m_manager.CreateMainWindow());
        EXPECT_NE(window, nullptr);
        // The window counts as shown once its first size has been published through
        // m_windowResized.
        EXPECT_TRUE(PumpUntil([&] { return !m_events.sizes.empty(); }));
        return window;
    }

    // Delivers a window-state change as the window system would.
    void SendIconified(GtkWidget* window, bool iconified) {
        GdkEvent* event = gdk_event_new(GDK_WINDOW_STATE);
        // gdk_event_free releases the event's window reference, so one is added here to balance
        // it.
        event->window_state.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window)));
        event->window_state.changed_mask = GDK_WINDOW_STATE_ICONIFIED;
        event->window_state.new_window_state = iconified ? GDK_WINDOW_STATE_ICONIFIED : GdkWindowState(0);
        gtk_widget_event(window, event);
        gdk_event_free(event);
    }

    void SendFocus(GtkWidget* window, bool in) {
        GdkEvent* event = gdk_event_new(GDK_FOCUS_CHANGE);
        event->focus_change.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window)));
        event->focus_change.in = in;
        gtk_widget_send_focus_change(window, event);
        gdk_event_free(event);
    }

    ApplicationManagerGtk m_manager;
    // Declared after m_manager, so it is built after the manager and destroyed before it.
    WindowEvents m_events{m_manager};
    FlexVector2<int> m_savedWindowedResolution;
    bool m_savedFullScreen = false;
};

TEST_F(ApplicationManagerGtkTest, WithoutAWindowTheRectangleIsTheConfiguredSize) {
    EXPECT_EQ(m_manager.GetMainWindow(), nullptr);
    // With no window, the rectangle is the configured windowed resolution placed at the origin.
    EXPECT_EQ(m_manager.GetWindowRect(), (WindowRect{0, 0, 640, 360}));
}

TEST_F(ApplicationManagerGtkTest, MainWindowIsTitledSizedPlacedAndOfTheMainWindowKind) {
    // The suffix is set only around creation and cleared right after, so the title of windows in
    // other tests stays unchanged.
    g_mainWindowTitleSuffix = "Test";
    GtkWidget* window = CreateShownWindow();
    g_mainWindowTitleSuffix.clear();
    ASSERT_NE(window, nullptr);
    // A second call returns the existing window instead of creating another.
    EXPECT_EQ(m_manager.CreateMainWindow(), window);

    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(window)), "Tessel : Mortar Test");
    EXPECT_FALSE(gtk_window_get_resizable(GTK_WINDOW(window)));
    EXPECT_TRUE(gtk_style_context_has_class(gtk_widget_get_style_context(window), "TesselMainWindowClass"));
    GList* icons = gtk_window_get_icon_list(GTK_WINDOW(window));
    EXPECT_EQ(g_list_length(icons), 2u);
    g_list_free(icons);
    GdkCursor* cursor = gdk_window_get_cursor(gtk_widget_get_window(window));
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(gdk_cursor_get_cursor_type(cursor), GDK_LEFT_PTR);

    // The first published size is the configured client size, 640x360.
    EXPECT_EQ(m_events.sizes.front(), (FlexVector2<int>{640, 360}));
    EXPECT_GE(m_events.moved, 1);
    // The outer rectangle: at (100, 100), around a client area of the configured size.
    const WindowRect rect = m_manager.GetWindowRect();
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.top, 100);
    // The outer rectangle may include decorations, so only lower bounds are checked.
    EXPECT_GE(rect.right - rect.left, 640);
    EXPECT_GE(rect.bottom - rect.top, 360);
}

TEST_F(ApplicationManagerGtkTest, SizeNotificationsFollowTheMinimisedRules) {
    struct Step {
        const char* what;
        bool minimized;
        FlexVector2<int> size;
        bool raised;
    };
    // Each step follows the previous one, so the order matters: the restore step is checked
    // against the minimised state the earlier steps left behind.
    const Step steps[] = {
        {"an ordinary size change is published", false, {800, 600}, true},
        {"minimising only records it", true, {0, 0}, false},
        {"while minimised nothing is published", true, {0, 0}, false},
        {"the first size after restoring only clears it", false, {800, 600}, false},
        {"then size changes are published again", false, {1024, 768}, true},
    };
    for (const Step& step : steps) {
        const std::size_t before = m_events.sizes.size();
        // OnSize is called directly, with no window, so only the manager's own minimised
        // bookkeeping is exercised.
        m_manager.OnSize(step.minimized, step.size);
        EXPECT_EQ(m_manager.IsMinimized(), step.minimized) << step.what;
        ASSERT_EQ(m_events.sizes.size(), before + (step.raised ? 1 : 0)) << step.what;
        if (step.raised) {
            EXPECT_EQ(m_events.sizes.back(), step.size) << step.what;
        }
    }
}

TEST_F(ApplicationManagerGtkTest, WindowEventsReachTheManagersEvents) {
    GtkWidget* window = CreateShownWindow();
    ASSERT_NE(window, nullptr);

    gtk_widget_set_size_request(window, 500, 300);
    // The size request takes effect only after the display answers, so the test pumps until
    // 500x300 is published.
    EXPECT_TRUE(PumpUntil([&] { return m_events.sizes.back() == FlexVector2<int>{500, 300}; }));

    const std::size_t sizesBeforeMinimising = m_events.sizes.size();
    SendIconified(window, true);
    EXPECT_TRUE(m_manager.IsMinimized());
    SendIconified(window, false);
    EXPECT_FALSE(m_manager.IsMinimized());
    // Minimising and restoring through window-state events publish no size at all.
    EXPECT_EQ(m_events.sizes.size(), sizesBeforeMinimising);

    // The display's real focus may have reached the window while events were pumped (focus
    // belongs to the whole display, which other tests share): only the two sent changes count.
    const int gainedBefore = m_events.focusGained;
    const int lostBefore = m_events.focusLost;
    SendFocus(window, true);
    SendFocus(window, false);
    EXPECT_EQ(m_events.focusGained, gainedBefore + 1);
    EXPECT_EQ(m_events.focusLost, lostBefore + 1);

    const int movesBefore = m_events.moved;
    // The move is asynchronous; pumping until the count rises shows that the configure event
    // reached m_windowMoved.
    gtk_window_move(GTK_WINDOW(window), 150, 120);
    EXPECT_TRUE(PumpUntil([&] { return m_events.moved > movesBefore; }));
}

TEST_F(ApplicationManagerGtkTest, DestroyedWindowIsForgottenAndAnnounced) {
    GtkWidget* window = CreateShownWindow();
    ASSERT_NE(window, nullptr);
    gtk_widget_destroy(window);
    // Destruction is announced exactly once, and the manager then falls back to the configured
    // rectangle as if it never had a window.
    EXPECT_EQ(m_events.destroyed, 1);
    EXPECT_EQ(m_manager.GetMainWindow(), nullptr);
    EXPECT_EQ(m_manager.GetWindowRect(), (WindowRect{0, 0, 640, 360}));
    // Pumping after the window is gone must still work.
    m_manager.Update();
}

TEST(ApplicationManagerGtkLifetimeTest, DestroyingTheManagerDestroysItsWindowSilently) {
    gpointer window = nullptr;
    auto manager = std::make_unique<ApplicationManagerGtk>();
    WindowEvents events(*manager);
    manager->Init();
    window = manager->CreateMainWindow();
    ASSERT_NE(window, nullptr);
    // The weak pointer is set to null when the window object is finalised, which shows that
    // resetting the manager destroyed it.
    g_object_add_weak_pointer(G_OBJECT(window), &window);
    manager.reset();
    EXPECT_EQ(window, nullptr);
    // The window dies with the manager, yet no destroyed event is raised, and every connection has
    // been dropped.
    EXPECT_EQ(events.destroyed, 0);
    EXPECT_EQ(events.GetConnectionCount(), 0u);
}

TEST_F(ApplicationManagerGtkTest, UpdateRunsEverythingPendingAndThenReturns) {
    struct Work {
        int runs = 0;
        bool queueFollowUp = true;
    } work;
    // The first run queues a zero-delay timeout, so work.runs reaches 2 only if Update also runs
    // work that was queued during the same pump.
    auto run = [](gpointer data) -> gboolean {
        auto* pending = static_cast<Work*>(data);
        ++pending->runs;
        if (pending->queueFollowUp) {
            pending->queueFollowUp = false;
            g_timeout_add(
                0,
                +[](gpointer more) -> gboolean {
                    ++static_cast<Work*>(more)->runs;
                    return G_SOURCE_REMOVE;
                },
                pending);
        }
        return G_SOURCE_REMOVE;
    };
    g_idle_add_full(G_PRIORITY_DEFAULT, run, &work, nullptr);
    // Low-priority idle work that always wants more must not keep the pump from returning.
    int idleRuns = 0;
    // Always returning G_SOURCE_CONTINUE keeps this source pending forever; Update must still
    // return, and it is removed right after.
    const guint endless = g_idle_add_full(
        G_PRIORITY_LOW,
        +[](gpointer runs) -> gboolean {
            ++*static_cast<int*>(runs);
            return G_SOURCE_CONTINUE;
        },
        &idleRuns, nullptr);

    m_manager.Update();
    g_source_remove(endless);
    EXPECT_EQ(work.runs, 2);
    // Running the endless idle source at most once shows that the pump stops rather than cycling
    // on it.
    EXPECT_LE(idleRuns, 1);
}

}  // namespace
