// WM_QUIT, the system's quit message, ends the engine-driven loop whether a wait or a look at what
// is waiting takes it, and whether this thread or another one posted it (as another program's
// PostThreadMessage does).
#include "tests/support/WxTestEnvironment.h"

#include "engine/globals/EngineGlobals.h"

#include <chrono>
#include <thread>

#include <windows.h>

namespace {
using Clock = std::chrono::steady_clock;

struct QuitMessageCase {
    const char* name;
    bool fromAnotherThread;
    bool takenByAWait;
};

class SystemQuitMessageTest : public WxTest, public testing::WithParamInterface<QuitMessageCase> {};

TEST_P(SystemQuitMessageTest, EndsTheLoopInTheCallThatTakesIt) {
    if (GetParam().fromAnotherThread) {
        const DWORD loopThread = GetCurrentThreadId();
        std::thread([loopThread] { PostThreadMessageW(loopThread, WM_QUIT, 0, 0); }).join();
    } else {
        PostQuitMessage(0);
    }

    const bool handled =
        GetParam().takenByAWait ? Loop().WaitForEventsUntil(Clock::now() + std::chrono::seconds(10)) : Loop().RunOnce();

    EXPECT_TRUE(handled);
    EXPECT_TRUE(g_quitRequested);
}

INSTANTIATE_TEST_SUITE_P(Senders, SystemQuitMessageTest,
                         testing::Values(QuitMessageCase{"ThisThreadThenAWait", false, true},
                                         QuitMessageCase{"ThisThreadThenALook", false, false},
                                         QuitMessageCase{"AnotherThreadThenAWait", true, true}),
                         [](const testing::TestParamInfo<QuitMessageCase>& info) { return info.param.name; });
}  // namespace
