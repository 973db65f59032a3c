/*
 * Tests that a WorkshopUploaderTool queues itself for deletion in the editor tool registry once
 * its frame closes or is destroyed, and that the next registry Tick removes it while still
 * updating the other tools. The frame factory passed to the constructor decides whether the tool
 * has a window at all. With no window, the tool stays registered and holds no connections.
 */
#include "tests/support/EditorToolFixture.h"

#include "engine/steam/SteamWorkshop.h"
#include "uploader/window/WorkshopUploaderTool.h"
#include "wx/WxFrame.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {
// The tool's behaviour does not depend on what its window shows: a plain frame stands in.
WxFrame* CreatePlainFrame(SteamWorkshop&, WxWorkshopUploaderFrame*& uploaderFrame) {
    // The factory leaves the uploader frame out-parameter null, so only GetFrame refers to a
    // window.
    uploaderFrame = nullptr;
    auto* frame = new WxFrame("TestFrame");
    frame->Show();
    return frame;
}

// A null frame means the tool has no window to watch, so it should connect nothing.
WxFrame* CreateNoFrame(SteamWorkshop&, WxWorkshopUploaderFrame*& uploaderFrame) {
    uploaderFrame = nullptr;
    return nullptr;
}

TEST_F(EditorToolTest, TheUploaderToolIsDeletedAtTheTickAfterItsWindowCloses) {
    SteamWorkshop workshop;
    auto* tool = new WorkshopUploaderTool(workshop, CreatePlainFrame);
    WxFrame* frame = tool->GetFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    // This JournalTool is registered after the uploader, so the Journal shows that Tick still
    // updates the tools that remain. The uploader writes nothing to the Journal.
    auto* later = new JournalTool("later");

    EXPECT_TRUE(frame->Close());

    // Close clears the tool's frame pointer at once, but the tool lives on until the registry
    // ticks.
    EXPECT_EQ(tool->GetFrame(), nullptr);
    EXPECT_THAT(GetEditorToolRegistry()->GetPendingDeletion(), ElementsAre(tool));
    GetEditorToolRegistry()->Tick();
    EXPECT_FALSE(IsRegistered(tool));
    EXPECT_THAT(Journal(), ElementsAre("update later"));
    // Idle processing finishes destroying the closed frame. The pending list must stay empty, so
    // that destruction must not queue the tool a second time.
    Loop().ProcessIdle();
    EXPECT_THAT(GetEditorToolRegistry()->GetPendingDeletion(), IsEmpty());
    delete later;
}

TEST_F(EditorToolTest, AWindowDestroyedWithoutClosingQueuesItsToolOnce) {
    SteamWorkshop workshop;
    auto* tool = new WorkshopUploaderTool(workshop, CreatePlainFrame);
    WxFrame* frame = tool->GetFrame();
    ASSERT_NE(frame, nullptr);

    // Destroy skips the close event, so here the queueing must come from the frame's destruction
    // alone, and only one entry is expected.
    frame->Destroy();
    Loop().ProcessIdle();

    EXPECT_EQ(tool->GetFrame(), nullptr);
    EXPECT_THAT(GetEditorToolRegistry()->GetPendingDeletion(), ElementsAre(tool));
    GetEditorToolRegistry()->Tick();
    EXPECT_FALSE(IsRegistered(tool));
}

TEST_F(EditorToolTest, AnUploaderToolWithoutWindowStaysRegisteredWithNothingConnected) {
    SteamWorkshop workshop;
    auto* tool = new WorkshopUploaderTool(workshop, CreateNoFrame);

    EXPECT_EQ(tool->GetFrame(), nullptr);
    EXPECT_EQ(tool->GetUploaderFrame(), nullptr);
    EXPECT_EQ(tool->GetConnectionCount(), 0u);
    EXPECT_TRUE(IsRegistered(tool));
    // The tool was never queued, so the test deletes it itself.
    delete tool;
}
}  // namespace
