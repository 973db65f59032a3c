// The program's lifetime when Windows asks it to quit: the console's Ctrl+Break (the console
// program's counterpart of SIGTERM), and the WM_CLOSE with which the task manager and taskkill ask
// a window to close.
#include "app/EngineLifetime.h"
#include "app/MainLoop.h"
#include "app/QuitSignals.h"
#include "platform/os/MessageBox.h"
#include "tests/app/ProgramLifetimeTest.h"
#include "uploader/window/WxWorkshopUploaderFrame.h"

#include <windows.h>

#include <cstdlib>

namespace {
// Raises Ctrl+Break as the console does: the system starts a thread in the process at the routine
// that runs its control handlers, the console-control routine kernelbase exports. Under Wine a test
// can reach the handlers no other way: GenerateConsoleCtrlEvent fails without a terminal.
bool RaiseConsoleBreak() {
    const auto routine = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernelbase.dll"), "CtrlRoutine")));
    if (routine == nullptr)
        return false;
    const HANDLE thread = CreateThread(nullptr, 0, routine,
                                       reinterpret_cast<void*>(static_cast<ULONG_PTR>(CTRL_BREAK_EVENT)), 0, nullptr);
    if (thread == nullptr)
        return false;
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    return true;
}

// The status the system's own handling of Ctrl+Break ends the process with: STATUS_CONTROL_C_EXIT
// on Windows; 0 under Wine.
bool EndedByConsoleBreak(int status) {
    return static_cast<DWORD>(status) == STATUS_CONTROL_C_EXIT || status == 0;
}
}  // namespace

TEST_F(ProgramLifetimeTest, AConsoleBreakEndsTheLoopWithoutSavingTheDataFile) {
    InstallQuitSignals();
    ASSERT_TRUE(RaiseConsoleBreak());
    EXPECT_TRUE(RunUntil([] { return g_quitRequested; }) || g_quitRequested);
    EXPECT_FALSE(DataFileWritten());
    EXPECT_NE(GetFrame(), nullptr);
}

// The box's loop stands in for a modal box's: the break arrives while it runs and nothing else
// would end it.
TEST_F(ProgramLifetimeTest, AConsoleBreakEndsTheProgramWhileAModalBoxShows) {
    InstallQuitSignals();
    EXPECT_EXIT(
        {
            m_messageBoxes.reset();
            MessageBox::SetHandler([](const std::string&, const std::string&, MessageBoxButtons) {
                RaiseConsoleBreak();
                for (int i = 0; i < 100; ++i)
                    RunMainLoopIteration();
                return MessageBoxResult::Ok;
            });
            MessageBox::Show("Still here?", "Question");
            std::_Exit(3);
        },
        EndedByConsoleBreak, "");
}

// Closing the window from outside is the user's close: the loop ends and the data file is saved.
TEST_F(ProgramLifetimeTest, AWindowCloseFromOutsideEndsTheLoopAndSavesTheDataFile) {
    PostMessageW(static_cast<HWND>(GetFrame()->GetHWND()), WM_CLOSE, 0, 0);
    EXPECT_TRUE(RunUntil([] { return g_quitRequested; }) || g_quitRequested);
    EXPECT_TRUE(DataFileWritten());
}
