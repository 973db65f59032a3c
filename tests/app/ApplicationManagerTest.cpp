// ApplicationManager: the configured window rectangle that stands in when there is no window.
#include "app/ApplicationManager.h"

#include "engine/console/CvarsApplication.h"

#include <gtest/gtest.h>

namespace {

// Init, Shutdown and Update do nothing, so GetWindowRect and CreateMainWindow run as the base
// class has them, with no platform window behind them.
class WindowlessManager : public ApplicationManager {
public:
    void Init() override {}
    void Shutdown() override {}
    void Update() override {}
};

TEST(ApplicationManagerTest, WindowRectIsTheConfiguredSizeWithOrderedEdges) {
    struct Case {
        bool fullScreen;
        FlexVector2<int> fullScreenResolution;
        FlexVector2<int> windowedResolution;
        WindowRect expected;
    };
    // In windowed mode a negative extent becomes the left or top edge and 0 the opposite one. For
    // example, width -5 with height 720 gives {-5, 0, 0, 720}, so left never exceeds right. In
    // full screen only the full-screen resolution counts.
    const Case cases[] = {
        {false, {-1, -1}, {1280, 720}, {0, 0, 1280, 720}},
        {false, {-1, -1}, {-5, 720}, {-5, 0, 0, 720}},
        {false, {1920, 1080}, {800, -600}, {0, -600, 800, 0}},
        {true, {1920, 1080}, {1280, 720}, {0, 0, 1920, 1080}},
        // The "display's current value" placeholder, unresolved without a display device.
        {true, {-1, -1}, {1280, 720}, {-1, -1, 0, 0}},
    };
    // These cvars are process-wide, so their values are saved here and put back after the loop.
    // EXPECT_EQ never returns early, so the restore always runs.
    const bool savedFullScreen = app_fullScreen.m_value;
    const FlexVector2<int> savedFullScreenResolution = app_fullScreenResolution.m_value;
    const FlexVector2<int> savedWindowedResolution = app_windowedResolution.m_value;
    WindowlessManager manager;
    for (const Case& c : cases) {
        app_fullScreen.m_value = c.fullScreen;
        app_fullScreenResolution.m_value = c.fullScreenResolution;
        app_windowedResolution.m_value = c.windowedResolution;
        const WindowRect rect = manager.GetWindowRect();
        EXPECT_EQ(rect, c.expected) << "full screen " << c.fullScreen << ": " << rect.left << ", " << rect.top << ", "
                                    << rect.right << ", " << rect.bottom;
    }
    app_fullScreen.m_value = savedFullScreen;
    app_fullScreenResolution.m_value = savedFullScreenResolution;
    app_windowedResolution.m_value = savedWindowedResolution;
}

// The base class creates no window, so CreateMainWindow returns null.
TEST(ApplicationManagerTest, TheBaseHasNoMainWindow) {
    WindowlessManager manager;
    EXPECT_EQ(manager.CreateMainWindow(), nullptr);
}

}  // namespace
