/*
 * Checks that PerformanceCounter reports the same frequency as QueryPerformanceFrequency, and that
 * a thousand successive readings never go backwards.
 */
#include "platform/os/PerformanceCounter.h"

#include <gtest/gtest.h>
#include <windows.h>

TEST(PerformanceCounterTest, CountsForwardAtAFixedFrequency) {
    LARGE_INTEGER frequency;
    ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
    EXPECT_EQ(PerformanceCounter::GetFrequency(), static_cast<uint64_t>(frequency.QuadPart));
    uint64_t previous = PerformanceCounter::GetValue();
    for (int i = 0; i < 1000; ++i) {
        const uint64_t value = PerformanceCounter::GetValue();
        ASSERT_GE(value, previous);
        previous = value;
    }
}
