// Timer: the engine clock, counting ticks at 120 per second since the timer started.
//
// Engine time comes from the performance counter (GetMilliseconds), never from how often the main
// loop runs: each Advance adds the whole ticks elapsed since the previous one to g_tickCount. A
// counter value that goes backwards or stays within the same tick leaves the clock unchanged, so
// the clock never runs backwards. The process-wide timer is g_timer, created and destroyed by the
// engine's start-up and shut-down; main thread only.
#pragma once

#include <cstdint>

// Whole ticks elapsed since the timer started (wraps around after about 200 days).
extern int32_t g_tickCount;

// Engine time in milliseconds: the performance counter divided by g_countsPerMillisecond.
uint64_t GetMilliseconds();

class Timer {
public:
    virtual ~Timer() = default;

    // Starts counting from now: the next Advance adds only the ticks elapsed from here.
    virtual void Init();
    virtual void Shutdown() {}

    // Adds the ticks elapsed since the previous advance (or Init) to g_tickCount.
    void Advance();

    // Advance, as if the engine time were now milliseconds.
    void AdvanceTo(uint64_t milliseconds);

    // The tick count (ticks since the counter's origin, not since Init) at the previous advance.
    uint64_t GetLastTick() const { return m_lastTick; }

private:
    uint64_t ToTicks(uint64_t milliseconds) const { return milliseconds * m_ticksPerSecond / m_unitsPerSecond; }

    uint32_t m_unitsPerSecond = 1000;
    uint64_t m_lastTick = 0;
    uint32_t m_ticksPerSecond = 120;
};

// The process-wide timer; null before start-up.
extern Timer* g_timer;
