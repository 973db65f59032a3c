// PerformanceCounter: the system's high-resolution monotonic clock.
//
// The engine clock is derived from it: elapsed time is the difference of two values divided by
// the frequency. Values never go backwards within a process. Both calls are cheap and cannot fail.
#pragma once

#include <cstdint>

class PerformanceCounter {
public:
    // Current counter value, in counts since an arbitrary fixed point.
    static uint64_t GetValue();

    // Counts per second; constant for the life of the process.
    static uint64_t GetFrequency();
};
