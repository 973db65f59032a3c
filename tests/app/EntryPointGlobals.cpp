// The entry point's process-wide values, as start-up sets them, for tests that link the
// application manager and timer without the program's entry point.
#include "app/EngineLifetime.h"

#include "platform/os/PerformanceCounter.h"

uint64_t g_countsPerMillisecond = PerformanceCounter::GetFrequency() / 1000;
int g_showCommand = 1;
