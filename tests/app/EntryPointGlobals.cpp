// Sets the entry point's process-wide values as start-up does, for tests that use the
// application manager and timer without the program's start-up.
#include "engine/globals/EngineGlobals.h"

#include "platform/os/PerformanceCounter.h"

namespace {
const bool s_set = [] {
    g_countsPerMillisecond = PerformanceCounter::GetFrequency() / 1000;
    return true;
}();
}  // namespace
