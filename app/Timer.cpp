/*
 * Turns performance-counter time into engine ticks: Init records the current tick, and each
 * AdvanceTo adds to g_tickCount only the whole ticks gained since the last recorded one.
 */
#include "app/Timer.h"

#include "engine/globals/EngineGlobals.h"
#include "platform/os/PerformanceCounter.h"

int32_t g_tickCount = 0;
Timer* g_timer = nullptr;

uint64_t GetMilliseconds() {
    return PerformanceCounter::GetValue() / g_countsPerMillisecond;
}

void Timer::Init() {
    m_unitsPerSecond = 1000;
    m_ticksPerSecond = 120;
    m_lastTick = ToTicks(GetMilliseconds());
}

void Timer::Advance() {
    AdvanceTo(GetMilliseconds());
}

void Timer::AdvanceTo(uint64_t milliseconds) {
    // At 120 per second, 2,500 ms gives 2,500 * 120 / 1000 = 300 ticks; 2,508 ms also gives 300,
    // so nothing is added.
    const uint64_t tick = ToTicks(milliseconds);
    // Compared in 32 bits, so the difference stays right when the low words wrap around.
    const int32_t elapsed = static_cast<int32_t>(static_cast<uint32_t>(tick) - static_cast<uint32_t>(m_lastTick));
    if (elapsed > 0) {
        g_tickCount = static_cast<int32_t>(static_cast<uint32_t>(g_tickCount) + static_cast<uint32_t>(elapsed));
        m_lastTick = tick;
    }
}
