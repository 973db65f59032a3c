// LobbyDataSteam: a lobby on Steam: adds the platform's lobby id and the owner's id.
//
// The owner id is the creator's Steam id until the game starts, then the game server's id. The
// third id and the flag byte are carried for other clients and otherwise unused here. All three
// ids travel at the end of the "info" text.
#pragma once

#include "engine/steam/LobbyData.h"

class LobbyDataSteam : public LobbyData {
public:
    LobbyDataSteam() = default;
    explicit LobbyDataSteam(const LobbySettings& settings) : LobbyData(settings) {}

    bool GetFlag() const override { return m_flag != 0; }
    uint64_t GetOwnerID() const override { return m_ownerId; }

    uint64_t m_lobbyId = 0;
    uint64_t m_ownerId = 0;
    uint64_t m_extraId = 0;
    uint8_t m_flag = 0;

protected:
    void WriteExtra(std::string& info) const override;
    bool ReadExtra(LobbyInfoReader& reader) override;
};
