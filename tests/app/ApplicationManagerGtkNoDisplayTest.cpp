// ApplicationManagerGtk without a window system: the user is told that the main window could not
// be created, and the manager goes on without one.
#include "app/ApplicationManagerGtk.h"

#include "platform/os/MessageBox.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(ApplicationManagerGtkNoDisplayTest, CreationFailureIsReportedAndTheManagerGoesOn) {
    // Before anything in this process opened a display.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    MessageBox::Interception boxes;
    ApplicationManagerGtk manager;
    manager.Init();
    EXPECT_EQ(manager.CreateMainWindow(), nullptr);
    ASSERT_EQ(boxes.GetRequests().size(), 1u);
    const MessageBox::Request& box = boxes.GetRequests()[0];
    EXPECT_EQ(box.caption, "Main Window Creation Error");
    EXPECT_EQ(box.buttons, MessageBoxButtons::Ok);
    EXPECT_EQ(box.text, "Failed to create main window, error: 'cannot open display: '\n");

    EXPECT_EQ(manager.GetWindowRect(), manager.ApplicationManager::GetWindowRect());
    manager.Update();
    manager.Shutdown();
}

}  // namespace
