// The program's lifetime: start-up, the main loop and what ends it, shut-down.
#include "tests/app/ProgramLifetimeTest.h"
#include "app/ApplicationManager.h"
#include "app/EngineLifetime.h"
#include "app/MainLoop.h"
#include "app/Timer.h"
#include "engine/console/Command.h"
#include "engine/console/CommandSystem.h"
#include "engine/console/CvarSystem.h"
#include "engine/defs/DefSystem.h"
#include "engine/steam/OnlineService.h"
#include "uploader/window/WxWorkshopUploaderFrame.h"
#include "wx/EditorToolRegistry.h"
#include "wx/WxWidgetsApp.h"

#include <filesystem>

TEST_F(ProgramLifetimeTest, StartUpBringsUpEverySystemAndShowsTheWindow) {
    EXPECT_TRUE(GetCvarSystem().FindCvar("app_fullScreen"));
    EXPECT_TRUE(GetCommandSystem().FindCommand("cvar.Set"));
    EXPECT_TRUE(GetDefSystem().FindDef("ScreenControllers.Default"));
    EXPECT_NE(g_timer, nullptr);
    EXPECT_NE(g_applicationManager, nullptr);
    EXPECT_NE(g_onlineService, nullptr);
    EXPECT_NE(WxWidgetsApp::Get().m_eventLoop, nullptr);
    ASSERT_NE(GetFrame(), nullptr);
    EXPECT_TRUE(GetFrame()->IsShown());
    EXPECT_EQ(GetEditorToolRegistry()->GetTools().size(), 1u);

    // The engine clock advances with time, at 120 ticks a second, however often the loop runs.
    int32_t before = g_tickCount;
    RunTicks(30);
    EXPECT_GT(g_tickCount, before);

    ShutdownEngineSystems();
    m_started = false;
    EXPECT_EQ(g_onlineService, nullptr);
    EXPECT_EQ(g_applicationManager, nullptr);
    EXPECT_EQ(g_timer, nullptr);
}

TEST_F(ProgramLifetimeTest, ClosingTheWindowThroughTheToolkitEndsTheLoopInThatIteration) {
    WxWorkshopUploaderFrame* frame = GetFrame();
    wxCloseEvent* close = new wxCloseEvent(wxEVT_CLOSE_WINDOW, frame->GetId());
    close->SetEventObject(frame);
    close->SetCanVeto(true);
    frame->GetEventHandler()->QueueEvent(close);

    int32_t ticksBefore = g_tickCount;
    EXPECT_FALSE(RunMainLoopIteration());
    EXPECT_TRUE(g_quitRequested);
    EXPECT_TRUE(DataFileWritten());
    // No tick ran after the close, so the tool queued for deletion is never deleted.
    EXPECT_EQ(GetEditorToolRegistry()->GetPendingDeletion().size(), 1u);
    EXPECT_EQ(g_tickCount, ticksBefore);
}

TEST_F(ProgramLifetimeTest, ClosingTheWindowInsideATickFinishesThatTick) {
    // A command runs inside the tick, as the online service's callbacks do.
    Command closeWindow("test.closeWindow", "Closes the uploader window.");
    struct Closer {
        WxWorkshopUploaderFrame* frame;
        void Close(const CommandArgs&) { frame->Close(); }
    } closer{GetFrame()};
    closeWindow.SetHandler<&Closer::Close>(&closer);
    GetCommandSystem().QueueCommand("test.closeWindow");

    ASSERT_TRUE(RunUntil([] { return g_quitRequested; }) || g_quitRequested);
    EXPECT_TRUE(DataFileWritten());
    // The rest of the tick ran: the tool was deleted in it.
    EXPECT_TRUE(GetEditorToolRegistry()->GetTools().empty());
    EXPECT_TRUE(GetEditorToolRegistry()->GetPendingDeletion().empty());
    closeWindow.UnregisterCommand();
}

namespace {
// Starts without the window layouts.
class ProgramWithoutLayoutsTest : public ProgramFixture {
protected:
    void SetUp() override { PrepareEnvironment(); }
};
}  // namespace

TEST_F(ProgramWithoutLayoutsTest, EndsWithAMessageWhenTheWindowCannotBeLoaded) {
    std::filesystem::remove_all("xrc");  // a link to the layouts, or their copy where no link can be made
    EXPECT_EXIT(StartProgram(), ::testing::ExitedWithCode(EXIT_FAILURE), "");
}
