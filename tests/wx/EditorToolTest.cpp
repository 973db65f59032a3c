#include "tests/wx/WxTestEnvironment.h"

#include "wx/EditorTool.h"
#include "wx/EditorToolRegistry.h"
#include "wx/WorkshopUploaderTool.h"
#include "wx/WxFrame.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// The uploader's window is not part of the toolkit shell: these tests stand a plain frame in.
bool g_createUploaderFrame = true;

std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

// Writes its construction, updates and destruction into the journal.
class JournalTool : public EditorTool
{
public:
    explicit JournalTool(std::string name) : m_name(std::move(name)) {}
    ~JournalTool() override { Journal().push_back("delete " + m_name); }
    void Update() override { Journal().push_back("update " + m_name); }

private:
    std::string m_name;
};

bool IsRegistered(const EditorTool* tool)
{
    const auto& tools = GetEditorToolRegistry()->GetTools();
    return std::find(tools.begin(), tools.end(), tool) != tools.end();
}

class EditorToolTest : public WxTest
{
protected:
    void SetUp() override
    {
        WxTest::SetUp();
        Journal().clear();
        g_createUploaderFrame = true;
    }

    void TearDown() override
    {
        EXPECT_THAT(GetEditorToolRegistry()->GetTools(), IsEmpty());
        EXPECT_THAT(GetEditorToolRegistry()->GetPendingDeletion(), IsEmpty());
        WxTest::TearDown();
    }
};

TEST_F(EditorToolTest, ToolsRegisterInConstructionOrderAndLeaveKeepingTheOthersInOrder)
{
    auto* first = new JournalTool("first");
    auto* second = new JournalTool("second");
    auto* third = new JournalTool("third");
    EXPECT_THAT(GetEditorToolRegistry()->GetTools(), ElementsAre(first, second, third));

    delete second;

    EXPECT_THAT(GetEditorToolRegistry()->GetTools(), ElementsAre(first, third));
    delete first;
    delete third;
}

TEST_F(EditorToolTest, ATickDeletesQueuedToolsInRequestOrderBeforeUpdatingTheRest)
{
    auto* kept = new JournalTool("kept");
    auto* builtFirst = new JournalTool("built first");
    auto* builtSecond = new JournalTool("built second");
    GetEditorToolRegistry()->QueueDeletion(builtSecond);
    GetEditorToolRegistry()->QueueDeletion(builtFirst);

    GetEditorToolRegistry()->Tick();

    EXPECT_THAT(Journal(), ElementsAre("delete built second", "delete built first", "update kept"));
    EXPECT_THAT(GetEditorToolRegistry()->GetTools(), ElementsAre(kept));
    EXPECT_THAT(GetEditorToolRegistry()->GetPendingDeletion(), IsEmpty());
    delete kept;
}

TEST_F(EditorToolTest, AQueuedToolDestroyedBeforeTheTickIsNotDeletedAgain)
{
    auto* tool = new JournalTool("tool");
    GetEditorToolRegistry()->QueueDeletion(tool);
    delete tool;

    GetEditorToolRegistry()->Tick();

    EXPECT_THAT(Journal(), ElementsAre("delete tool"));
}

TEST_F(EditorToolTest, AToolWithoutWindowsHasNoFocus)
{
    JournalTool tool("tool");
    tool.SetFocus();
    EXPECT_FALSE(tool.HasFocus());
}

TEST_F(EditorToolTest, TheUploaderToolIsDeletedAtTheTickAfterItsWindowCloses)
{
    auto* tool = new WorkshopUploaderTool();
    WxFrame* frame = tool->GetFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    auto* later = new JournalTool("later");

    EXPECT_TRUE(frame->Close());

    EXPECT_EQ(tool->GetFrame(), nullptr);
    EXPECT_THAT(GetEditorToolRegistry()->GetPendingDeletion(), ElementsAre(tool));
    GetEditorToolRegistry()->Tick();
    EXPECT_FALSE(IsRegistered(tool));
    EXPECT_THAT(Journal(), ElementsAre("update later"));
    Loop().ProcessIdle();
    EXPECT_THAT(GetEditorToolRegistry()->GetPendingDeletion(), IsEmpty());
    delete later;
}

TEST_F(EditorToolTest, AWindowDestroyedWithoutClosingQueuesItsToolOnce)
{
    auto* tool = new WorkshopUploaderTool();
    WxFrame* frame = tool->GetFrame();
    ASSERT_NE(frame, nullptr);

    frame->Destroy();
    Loop().ProcessIdle();

    EXPECT_EQ(tool->GetFrame(), nullptr);
    EXPECT_THAT(GetEditorToolRegistry()->GetPendingDeletion(), ElementsAre(tool));
    GetEditorToolRegistry()->Tick();
    EXPECT_FALSE(IsRegistered(tool));
}

TEST_F(EditorToolTest, AnUploaderToolWithoutWindowStaysRegisteredWithNothingConnected)
{
    g_createUploaderFrame = false;

    auto* tool = new WorkshopUploaderTool();

    EXPECT_EQ(tool->GetFrame(), nullptr);
    EXPECT_EQ(tool->GetUploaderFrame(), nullptr);
    EXPECT_EQ(tool->GetConnectionCount(), 0u);
    EXPECT_TRUE(IsRegistered(tool));
    delete tool;
}
} // namespace

WxFrame* CreateWorkshopUploaderFrame(WxWorkshopUploaderFrame*& uploaderFrame)
{
    uploaderFrame = nullptr;
    if (!g_createUploaderFrame)
    {
        return nullptr;
    }
    auto* frame = new WxFrame("TestFrame");
    frame->Show();
    return frame;
}
