// PlayerInfoSteam: a lobby member on Steam, identified by its 64-bit Steam id.
#pragma once

#include "engine/steam/MultiplayerIDUint64.h"
#include "engine/steam/PlayerInfo.h"

#include <cstdint>

class PlayerInfoSteam : public PlayerInfo {
public:
    PlayerInfoSteam(std::string name, uint64_t steamId);

    const MultiplayerID& GetID() const override { return m_id; }
    uint64_t GetSteamID() const { return m_steamId; }

private:
    uint64_t m_steamId;
    MultiplayerIDUint64 m_id;
};
