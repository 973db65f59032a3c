// ApplicationManagerWin32 with a real window: the registered class, creation, the rectangle, the
// window messages mapped onto the manager's events, the size rules, and the message pump.
#include "app/ApplicationManagerWin32.h"

#include "engine/console/CvarsApplication.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counts each manager event and keeps every published size in order, so tests compare counts taken
// before and after a step.
class WindowEvents : public EventReceiver {
public:
    explicit WindowEvents(ApplicationManager& manager) {
        manager.m_focusGained.Connect(this, MakeDelegate<&WindowEvents::OnFocusGained>(this));
        manager.m_focusLost.Connect(this, MakeDelegate<&WindowEvents::OnFocusLost>(this));
        manager.m_windowDestroyed.Connect(this, MakeDelegate<&WindowEvents::OnDestroyed>(this));
        manager.m_windowResized.Connect(this, MakeDelegate<&WindowEvents::OnResized>(this));
        // The lifetime test expects zero connections after the manager is destroyed, so these
        // connections end with the manager.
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

class ApplicationManagerWin32Test : public testing::Test {
protected:
    // Init and CreateMainWindow read these cvars, so they are set first: a 640 by 360 window, not
    // full screen.
    void SetUp() override {
        m_savedWindowedResolution = app_windowedResolution.m_value;
        m_savedFullScreen = app_fullScreen.m_value;
        app_windowedResolution.m_value = {640, 360};
        app_fullScreen.m_value = false;
        // Init runs before every test, so the class-registration test finds the window class
        // without creating a window.
        m_manager.Init();
    }
    void TearDown() override {
        app_windowedResolution.m_value = m_savedWindowedResolution;
        app_fullScreen.m_value = m_savedFullScreen;
    }

    HWND CreateShownWindow() {
        auto* window = static_cast<HWND>(m_manager.CreateMainWindow());
        // EXPECT is used here because ASSERT can only appear in a function returning void. Callers
        // ASSERT on the returned handle.
        EXPECT_NE(window, nullptr);
        return window;
    }

    static RECT ClientRectangle(HWND window) {
        RECT rect{};
        GetClientRect(window, &rect);
        return rect;
    }

    ApplicationManagerWin32 m_manager;
    // Declared after m_manager, so it is constructed after the manager it connects to and
    // destroyed before it.
    WindowEvents m_events{m_manager};
    FlexVector2<int> m_savedWindowedResolution;
    bool m_savedFullScreen = false;
};

TEST_F(ApplicationManagerWin32Test, TheMainWindowClassIsRegisteredAsTheEngineNeedsIt) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    ASSERT_TRUE(GetClassInfoExW(GetModuleHandleW(nullptr), L"TesselMainWindowClass", &windowClass));
    EXPECT_EQ(windowClass.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW));
    // System cursors are shared, so loading the arrow again yields the same handle stored in the
    // class.
    EXPECT_EQ(windowClass.hCursor, LoadCursorW(nullptr, reinterpret_cast<const wchar_t*>(IDC_ARROW)));
    EXPECT_EQ(windowClass.hbrBackground, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(std::wstring(windowClass.lpszMenuName), L"TesselMainMenu");
}

TEST_F(ApplicationManagerWin32Test, WithoutAWindowTheRectangleIsTheConfiguredSize) {
    EXPECT_EQ(m_manager.GetMainWindow(), nullptr);
    // With no window, the rectangle is {0, 0, width, height} of the configured windowed size.
    EXPECT_EQ(m_manager.GetWindowRect(), (WindowRect{0, 0, 640, 360}));
}

TEST_F(ApplicationManagerWin32Test, MainWindowIsTitledSizedAndPlaced) {
    g_mainWindowTitleSuffix = "Test \xc3\x84";  // a non-ASCII letter reaches the title as itself
    HWND window = CreateShownWindow();
    // The suffix is a global, so it is cleared as soon as the title has been built from it.
    g_mainWindowTitleSuffix.clear();
    ASSERT_NE(window, nullptr);
    // A second call returns the existing window rather than creating another.
    EXPECT_EQ(m_manager.CreateMainWindow(), window);

    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    EXPECT_EQ(std::wstring(title), L"Tessel : Mortar Test \u00c4");
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_TRUE((style & WS_CAPTION) == WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_TRUE(IsWindowVisible(window));

    const RECT client = ClientRectangle(window);
    EXPECT_EQ(client.right - client.left, 640);
    EXPECT_EQ(client.bottom - client.top, 360);
    // The published size is the client area, not the outer frame.
    EXPECT_EQ(m_events.sizes.back(), (FlexVector2<int>{640, 360}));
    EXPECT_GE(m_events.moved, 1);
    // The outer rectangle: at (100, 100), around a client area of the configured size.
    const WindowRect rect = m_manager.GetWindowRect();
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.top, 100);
    // The outer rectangle includes the caption and borders, so it is at least the client size.
    EXPECT_GE(rect.right - rect.left, 640);
    EXPECT_GE(rect.bottom - rect.top, 360);
}

TEST_F(ApplicationManagerWin32Test, SizeMessagesFollowTheMinimisedAndDragRules) {
    HWND window = CreateShownWindow();
    ASSERT_NE(window, nullptr);
    struct Step {
        const char* what;
        UINT message;
        WPARAM kind;
        FlexVector2<int> size;
        bool raised;
    };
    // The drag's end publishes {640, 360}, the real client area, not the {900, 500} sent during
    // the drag. The faked WM_SIZE messages never resize the window. A restored size right after
    // minimising only clears the flag.
    const Step steps[] = {
        {"an ordinary size change is published", WM_SIZE, SIZE_RESTORED, {800, 600}, true},
        {"minimising only records it", WM_SIZE, SIZE_MINIMIZED, {0, 0}, false},
        {"while minimised nothing is published", WM_SIZE, SIZE_MINIMIZED, {0, 0}, false},
        {"the first size after restoring only clears it", WM_SIZE, SIZE_RESTORED, {800, 600}, false},
        {"then size changes are published again", WM_SIZE, SIZE_RESTORED, {1024, 768}, true},
        {"a drag of the frame begins", WM_ENTERSIZEMOVE, 0, {}, false},
        {"sizes during the drag wait", WM_SIZE, SIZE_RESTORED, {900, 500}, false},
        {"the drag's end publishes the client size", WM_EXITSIZEMOVE, 0, {640, 360}, true},
    };
    for (const Step& step : steps) {
        const std::size_t before = m_events.sizes.size();
        // SendMessageW calls the window procedure before returning, so events are already recorded
        // when the check runs. MAKELPARAM puts the width in the low word and the height in the
        // high word, as WM_SIZE carries them.
        SendMessageW(window, step.message, step.kind, MAKELPARAM(step.size.x, step.size.y));
        EXPECT_EQ(m_manager.IsMinimized(), step.kind == SIZE_MINIMIZED && step.message == WM_SIZE) << step.what;
        // ASSERT stops the loop when the count is wrong, before back() compares the wrong entry.
        ASSERT_EQ(m_events.sizes.size(), before + (step.raised ? 1 : 0)) << step.what;
        if (step.raised) {
            EXPECT_EQ(m_events.sizes.back(), step.size) << step.what;
        }
    }
}

TEST_F(ApplicationManagerWin32Test, WindowMessagesReachTheManagersEvents) {
    HWND window = CreateShownWindow();
    ASSERT_NE(window, nullptr);
    const int gainedBefore = m_events.focusGained;
    const int lostBefore = m_events.focusLost;
    // Sending the messages directly yields exactly one event each, whichever window really holds
    // the focus.
    SendMessageW(window, WM_SETFOCUS, 0, 0);
    SendMessageW(window, WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(m_events.focusGained, gainedBefore + 1);
    EXPECT_EQ(m_events.focusLost, lostBefore + 1);

    const int movesBefore = m_events.moved;
    // SWP_NOSIZE makes this a pure move. The rectangle's left and top then follow the new
    // position.
    SetWindowPos(window, nullptr, 150, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_GT(m_events.moved, movesBefore);
    EXPECT_EQ(m_manager.GetWindowRect().left, 150);
    EXPECT_EQ(m_manager.GetWindowRect().top, 120);
}

TEST_F(ApplicationManagerWin32Test, DestroyedWindowIsForgottenAndAnnounced) {
    HWND window = CreateShownWindow();
    ASSERT_NE(window, nullptr);
    // DestroyWindow delivers WM_DESTROY before it returns. By then the manager has announced the
    // destruction and dropped its handle, and the rectangle is back to the configured size.
    DestroyWindow(window);
    EXPECT_EQ(m_events.destroyed, 1);
    EXPECT_EQ(m_manager.GetMainWindow(), nullptr);
    EXPECT_EQ(m_manager.GetWindowRect(), (WindowRect{0, 0, 640, 360}));
    // Update runs with the window gone.
    m_manager.Update();
}

// When the manager itself is destroyed, its window goes too, but m_windowDestroyed is not raised
// and no connection remains.
TEST(ApplicationManagerWin32LifetimeTest, DestroyingTheManagerDestroysItsWindowSilently) {
    auto manager = std::make_unique<ApplicationManagerWin32>();
    WindowEvents events(*manager);
    manager->Init();
    auto* window = static_cast<HWND>(manager->CreateMainWindow());
    ASSERT_NE(window, nullptr);
    manager.reset();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(events.destroyed, 0);
    EXPECT_EQ(events.GetConnectionCount(), 0u);
}

TEST_F(ApplicationManagerWin32Test, UpdateDispatchesEverythingWaitingAndLeavesTheQuitMessage) {
    HWND window = CreateShownWindow();
    ASSERT_NE(window, nullptr);
    const int gainedBefore = m_events.focusGained;
    // Posted messages wait in the queue, so focus changes only when Update dispatches them.
    PostMessageW(window, WM_SETFOCUS, 0, 0);
    PostMessageW(window, WM_SETFOCUS, 0, 0);
    PostQuitMessage(7);
    m_manager.Update();
    EXPECT_EQ(m_events.focusGained, gainedBefore + 2);
    // The quit message is still there for the toolkit's loop, with its exit code.
    MSG message;
    // PM_REMOVE takes the quit message off the queue. Its wParam holds the code passed to
    // PostQuitMessage, here 7.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
}

}  // namespace
