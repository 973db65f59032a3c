// LobbyPeer: a second game process for the two-process lobby tests.
//
// Runs the online service as whatever account the environment names, hosts a lobby and reports
// on standard output: "HOSTING <lobby id>" once entered, every line the service logs, and
// "GAME STARTING <owner id>" when the game starts. It then stops itself (StopUntilResumed) while
// still a member, before the service leaves the lobby, so that the test reads the started lobby
// with both members whatever the order in which the two processes see the start; once resumed it
// ends with status 0. A member's chat message "start the game" makes it start the game. It gives up after
// 60 seconds (status 1).
#include "engine/base/LogCapture.h"
#include "engine/steam/CreateOnlineService.h"
#include "engine/steam/LobbyDataSteam.h"
#include "engine/steam/OnlineServiceSteam.h"
#include "tests/support/StopUntilResumed.h"

#include <chrono>
#include <cstdio>
#include <thread>

int main() {
    LogCapture log;
    OnlineService* service = CreateOnlineService();
    bool gameStarting = false;
    bool hosting = false;
    service->m_onLobbyEntered = [&](const std::shared_ptr<LobbyData>& lobby) {
        if (!hosting) {
            hosting = true;
            std::printf("HOSTING %llu\n",
                        static_cast<unsigned long long>(std::static_pointer_cast<LobbyDataSteam>(lobby)->m_lobbyId));
        }
    };
    service->m_onGameStarting = [&](const std::shared_ptr<LobbyData>& lobby) {
        gameStarting = true;
        std::printf("GAME STARTING %llu\n", static_cast<unsigned long long>(lobby->GetOwnerID()));
        std::fflush(stdout);
        StopUntilResumed();
    };
    service->CreateLobby(LobbySettings());

    bool startRequested = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!gameStarting && std::chrono::steady_clock::now() < deadline) {
        service->Tick();
        if (!log.GetText().empty()) {
            std::fputs(log.GetText().c_str(), stdout);
            startRequested = startRequested || log.GetText().find("LOBBY CHAT: start the game\n") != std::string::npos;
            log.Clear();
        }
        std::fflush(stdout);
        if (startRequested && service->m_currentLobby) {
            service->StartLobby(service->m_currentLobby);
            startRequested = false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::fputs(log.GetText().c_str(), stdout);
    std::fflush(stdout);
    const int status = gameStarting ? 0 : 1;
    delete service;
    return status;
}
