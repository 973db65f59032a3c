/*
 * Checks Debugger's simulation. While a Debugger::Simulation lives, IsPresent answers its given
 * value, and Break and Output are counted and collected by it. Simulations nest, and the inner one
 * restores the outer when it ends.
 */
#include "platform/os/Debugger.h"

#include <gtest/gtest.h>

TEST(DebuggerTest, SimulationAnswersPresenceCountsBreaksAndCollectsOutput) {
    Debugger::Simulation simulation(true);
    EXPECT_TRUE(Debugger::IsPresent());
    Debugger::Break();
    Debugger::Break();
    Debugger::Output("one ");
    Debugger::Output("two");
    EXPECT_EQ(simulation.GetBreakCount(), 2);
    EXPECT_EQ(simulation.GetOutput(), "one two");
}

TEST(DebuggerTest, SimulationsNestAndRestoreTheOuterOne) {
    Debugger::Simulation outer(true);
    {
        Debugger::Simulation inner(false);
        EXPECT_FALSE(Debugger::IsPresent());
        Debugger::Output("inner");
        EXPECT_EQ(inner.GetOutput(), "inner");
    }
    EXPECT_TRUE(Debugger::IsPresent());
    // The inner simulation took the output, so the outer one saw none.
    EXPECT_EQ(outer.GetOutput(), "");
}

TEST(DebuggerTest, BreakWithoutADebuggerReturns) {
    if (Debugger::IsPresent()) {
        GTEST_SKIP() << "running under a debugger";
    }
    Debugger::Break();
    Debugger::Output("nobody listens\n");
    SUCCEED();
}
