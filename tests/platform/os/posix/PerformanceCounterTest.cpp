/*
 * Checks that the performance counter ticks 10^9 times a second and that 1000 readings in a row
 * never go backwards.
 */
#include "platform/os/PerformanceCounter.h"

#include <gtest/gtest.h>

TEST(PerformanceCounterTest, CountsForwardAtAFixedFrequency) {
    EXPECT_EQ(PerformanceCounter::GetFrequency(), 1000000000u);
    uint64_t previous = PerformanceCounter::GetValue();
    for (int i = 0; i < 1000; ++i) {
        const uint64_t value = PerformanceCounter::GetValue();
        ASSERT_GE(value, previous);
        previous = value;
    }
}
