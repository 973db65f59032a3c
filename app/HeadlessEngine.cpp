/*
 * Runs the command line's engine. Start installs the Steam service as g_onlineService, and Tick
 * dispatches its callbacks and then sleeps until a fixed deadline. The destructor shuts the
 * service down.
 */
#include "app/HeadlessEngine.h"

#include "engine/globals/EngineGlobals.h"
#include "engine/steam/OnlineServiceSteam.h"
#include "platform/os/PerformanceCounter.h"

#include <thread>

namespace {
// Integer division gives 8,333 microseconds per tick.
constexpr std::chrono::microseconds kTickInterval{1'000'000 / 120};
}  // namespace

HeadlessEngine::~HeadlessEngine() {
    if (!m_service)
        return;
    m_service->Shutdown();
    delete m_service;
    g_onlineService = nullptr;
}

SteamWorkshop* HeadlessEngine::Start(std::string& why) {
    g_countsPerMillisecond = PerformanceCounter::GetFrequency() / 1000;
    m_service = new OnlineServiceSteam;
    g_onlineService = m_service;
    if (!m_service->TryInit(&why))
        return nullptr;
    m_nextTick = std::chrono::steady_clock::now();
    return &m_service->GetWorkshop();
}

void HeadlessEngine::Tick() {
    m_service->Tick();
    // A fixed grid of deadlines, restarted after a stall, as the window's main loop keeps it.
    m_nextTick += kTickInterval;
    auto now = std::chrono::steady_clock::now();
    if (m_nextTick < now)
        m_nextTick = now + kTickInterval;
    std::this_thread::sleep_until(m_nextTick);
}
