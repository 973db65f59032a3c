// LobbySettings: what the host chooses for a new lobby (the lobby settings screen fills it).
#pragma once

#include <cstdint>
#include <string>

struct LobbySettings {
    std::string name;
    int gameMode = 0;
    int maxPlayers = 8;
    uint64_t levelId = 0;
    std::string levelName;
    int fragLimit = 0;
    int timeLimit = 0;
    bool friendlyFire = false;
    int monsterDifficulty = 0;
    bool isPrivate = false;
    bool respawnMarkers = false;
};
