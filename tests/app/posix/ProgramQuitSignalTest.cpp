// The program's lifetime when a POSIX quit signal (SIGTERM) arrives.
#include "app/EngineLifetime.h"
#include "app/MainLoop.h"
#include "app/QuitSignals.h"
#include "platform/os/MessageBox.h"
#include "tests/app/ProgramLifetimeTest.h"

#include <csignal>
#include <cstdlib>

TEST_F(ProgramLifetimeTest, AQuitSignalEndsTheLoopWithoutSavingTheDataFile) {
    InstallQuitSignals();
    std::raise(SIGTERM);
    EXPECT_TRUE(RunUntil([] { return g_quitRequested; }) || g_quitRequested);
    EXPECT_FALSE(DataFileWritten());
    EXPECT_NE(GetFrame(), nullptr);
}

// The box's loop stands in for a modal box's: the signal arrives while it runs and nothing else
// would end it.
TEST_F(ProgramLifetimeTest, AQuitSignalEndsTheProgramWhileAModalBoxShows) {
    InstallQuitSignals();
    EXPECT_EXIT(
        {
            m_messageBoxes.reset();
            MessageBox::SetHandler([](const std::string&, const std::string&, MessageBoxButtons) {
                std::raise(SIGTERM);
                for (int i = 0; i < 100; ++i)
                    RunMainLoopIteration();
                return MessageBoxResult::Ok;
            });
            MessageBox::Show("Still here?", "Question");
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}
