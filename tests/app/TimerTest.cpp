// Timer: ticks are whole 1/120 s steps of engine time, and the clock never runs backwards.
#include "app/Timer.h"

#include <gtest/gtest.h>

namespace {

// The engine time (ms) at which the tick count reaches tick.
uint64_t MillisecondsOfTick(uint64_t tick) {
    return (tick * 1000 + 119) / 120;
}

class TimerTest : public testing::Test {
protected:
    void SetUp() override { m_savedTickCount = g_tickCount; }
    void TearDown() override { g_tickCount = m_savedTickCount; }

    int32_t m_savedTickCount = 0;
};

TEST_F(TimerTest, InitStartsFromTheCurrentTickSoTheFirstAdvanceAddsOnlyWhatFollows) {
    Timer timer;
    const uint64_t before = GetMilliseconds() * 120 / 1000;
    timer.Init();
    const uint64_t after = GetMilliseconds() * 120 / 1000;
    EXPECT_GE(timer.GetLastTick(), before);
    EXPECT_LE(timer.GetLastTick(), after);

    g_tickCount = 0;
    timer.AdvanceTo(MillisecondsOfTick(timer.GetLastTick() + 12));
    EXPECT_EQ(g_tickCount, 12);
}

TEST_F(TimerTest, AdvanceAddsWholeTicksAndNeverRunsBackwards) {
    struct Step {
        const char* what;
        uint64_t milliseconds;
        int32_t expectedTickCount;
    };
    // Starting at tick 1200 (10 s).
    const Step steps[] = {
        {"the same tick adds nothing", 10'000, 0},
        {"within the same 1/120 s adds nothing", 10'008, 0},
        {"a whole tick", 10'009, 1},
        {"one second", 11'009, 121},
        {"backwards changes nothing", 5'000, 121},
        {"back where it was adds nothing", 11'009, 121},
        {"several ticks at once", 11'050, 126},
    };
    Timer timer;  // without Init: tick 0
    timer.AdvanceTo(10'000);
    g_tickCount = 0;
    for (const Step& step : steps) {
        timer.AdvanceTo(step.milliseconds);
        EXPECT_EQ(g_tickCount, step.expectedTickCount) << step.what;
    }
}

TEST_F(TimerTest, TickDifferencesSurviveTheLowWordWrappingAround) {
    Timer timer;
    // Forward steps of less than 2^31 ticks each, up to just below the wrap of the low word.
    timer.AdvanceTo(MillisecondsOfTick(0x7FFF'FFFFull));
    timer.AdvanceTo(MillisecondsOfTick(0xFFFF'FFFEull));
    g_tickCount = 0;
    timer.AdvanceTo(MillisecondsOfTick(0x1'0000'0003ull));
    EXPECT_EQ(g_tickCount, 5);
    EXPECT_EQ(timer.GetLastTick(), 0x1'0000'0003ull);
}

TEST_F(TimerTest, TickCountWrapsInsteadOfOverflowing) {
    Timer timer;
    timer.AdvanceTo(MillisecondsOfTick(1000));
    g_tickCount = INT32_MAX;
    timer.AdvanceTo(MillisecondsOfTick(1002));
    EXPECT_EQ(g_tickCount, INT32_MIN + 1);
}

}  // namespace
