// Tests of the identity that tells a live peer from a process id the system gave to another.
#include "platform/steam/store/ProcessIdentity.h"

#include <gtest/gtest.h>

namespace {

using steamlocal::ProcessIdentity;

TEST(ProcessIdentityTest, ThisProcessRuns) {
    const ProcessIdentity self = ProcessIdentity::Current();
    EXPECT_GT(self.Pid(), 0);
    EXPECT_NE(self.StartTime(), -1);
    EXPECT_TRUE(self.IsRunning());
}

// The same id with another start time is what a peer's id reused by a later process looks like.
TEST(ProcessIdentityTest, AnIdStartedAtAnotherTimeIsNotTakenForTheSameProcess) {
    const ProcessIdentity self = ProcessIdentity::Current();
    EXPECT_FALSE(ProcessIdentity(self.Pid(), self.StartTime() + 1).IsRunning());
    EXPECT_FALSE(ProcessIdentity(self.Pid(), -1).IsRunning());
    EXPECT_FALSE(ProcessIdentity(0, self.StartTime()).IsRunning());
}

}  // namespace
