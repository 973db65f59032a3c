/*
 * Tests the editor tool registry using JournalTool, which writes its updates and deletions to
 * Journal. The tests cover registration in construction order, removal on delete with the order of
 * the rest kept, and Tick deleting queued tools in request order before updating the others. A
 * queued tool that is already deleted must not be deleted again.
 */
#include "tests/support/EditorToolFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {
TEST_F(EditorToolTest, ToolsRegisterInConstructionOrderAndLeaveKeepingTheOthersInOrder) {
    auto* first = new JournalTool("first");
    auto* second = new JournalTool("second");
    auto* third = new JournalTool("third");
    EXPECT_THAT(GetEditorToolRegistry()->GetTools(), ElementsAre(first, second, third));

    // Removing the middle tool must leave first and third in their original order.
    delete second;

    EXPECT_THAT(GetEditorToolRegistry()->GetTools(), ElementsAre(first, third));
    delete first;
    delete third;
}

TEST_F(EditorToolTest, ATickDeletesQueuedToolsInRequestOrderBeforeUpdatingTheRest) {
    auto* kept = new JournalTool("kept");
    auto* builtFirst = new JournalTool("built first");
    auto* builtSecond = new JournalTool("built second");
    // The tools are queued in reverse of their construction order, so the Journal shows that the
    // order of requests wins.
    GetEditorToolRegistry()->QueueDeletion(builtSecond);
    GetEditorToolRegistry()->QueueDeletion(builtFirst);

    GetEditorToolRegistry()->Tick();

    EXPECT_THAT(Journal(), ElementsAre("delete built second", "delete built first", "update kept"));
    EXPECT_THAT(GetEditorToolRegistry()->GetTools(), ElementsAre(kept));
    EXPECT_THAT(GetEditorToolRegistry()->GetPendingDeletion(), IsEmpty());
    delete kept;
}

TEST_F(EditorToolTest, AQueuedToolDestroyedBeforeTheTickIsNotDeletedAgain) {
    auto* tool = new JournalTool("tool");
    GetEditorToolRegistry()->QueueDeletion(tool);
    // Deleting a queued tool must drop it from the queue. The single "delete tool" entry comes
    // from this delete, and Tick adds nothing.
    delete tool;

    GetEditorToolRegistry()->Tick();

    EXPECT_THAT(Journal(), ElementsAre("delete tool"));
}

TEST_F(EditorToolTest, AToolWithoutWindowsHasNoFocus) {
    JournalTool tool("tool");
    // JournalTool has no windows, so SetFocus has nothing to focus and HasFocus stays false.
    tool.SetFocus();
    EXPECT_FALSE(tool.HasFocus());
}
}  // namespace
