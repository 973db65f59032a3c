#include "platform/os/PerformanceCounter.h"

#include <windows.h>

// Both calls always succeed on Windows XP and later.
uint64_t PerformanceCounter::GetValue() {
    LARGE_INTEGER value;
    QueryPerformanceCounter(&value);
    return static_cast<uint64_t>(value.QuadPart);
}

uint64_t PerformanceCounter::GetFrequency() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<uint64_t>(frequency.QuadPart);
}
