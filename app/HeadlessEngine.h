// HeadlessEngine: the engine as the command line uses it: the online service and its ticks,
// without the toolkit, the window system or any message box.
//
// Start creates the Steam service (g_onlineService) and starts its session; when the Steam client
// cannot be reached it returns null with the platform's reason and shows nothing. Each Tick runs
// the service's callback dispatch and then waits until the next engine tick is due (120 a second).
// The destructor shuts the service down.
#pragma once

#include "uploader/commandline/CommandLineEngine.h"

#include <chrono>

class OnlineServiceSteam;

class HeadlessEngine : public CommandLineEngine {
public:
    HeadlessEngine() = default;
    ~HeadlessEngine() override;
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    SteamWorkshop* Start(std::string& why) override;
    void Tick() override;

private:
    OnlineServiceSteam* m_service = nullptr;
    std::chrono::steady_clock::time_point m_nextTick{};
};
