#include "uploader/commandline/CommandLineEngine.h"

#include <chrono>

// Drives the engine one tick at a time until a condition holds or an optional steady-clock limit
// has passed.
bool TickUntil(CommandLineEngine& engine, const std::function<bool()>& done, std::optional<double> limitSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // done is checked before the limit, so a condition that already holds returns true without a
    // tick.
    while (!done()) {
        if (limitSeconds && std::chrono::duration<double>(Clock::now() - start).count() >= *limitSeconds)
            return false;
        engine.Tick();
    }
    return true;
}
