#include "platform/os/PerformanceCounter.h"

#include <time.h>

namespace {
constexpr uint64_t kNanosecondsPerSecond = 1000000000;
}

// Counts CLOCK_MONOTONIC in nanoseconds, so the frequency is one billion. For example, 2 s and 5
// ns gives 2000000005.
uint64_t PerformanceCounter::GetValue() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * kNanosecondsPerSecond + static_cast<uint64_t>(now.tv_nsec);
}

uint64_t PerformanceCounter::GetFrequency() {
    return kNanosecondsPerSecond;
}
