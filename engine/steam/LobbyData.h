// LobbyData: one multiplayer lobby: its settings, its members and its owner.
//
// Lobbies are shared between the online service's lobby list, its current lobby and callers.
// The settings travel between players as the lobby's "info" text (WriteInfo/ReadInfo), one value
// per line; a platform subclass appends its own values through WriteExtra/ReadExtra. ReadInfo
// rejects a malformed text and then leaves every field as it was. The member list and the owner
// are rebuilt by the online service on every member refresh, which raises m_changed when it
// clears the list and for each member it adds.
#pragma once

#include "engine/events/Event.h"
#include "engine/steam/PlayerInfo.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class LobbyInfoReader;
struct LobbySettings;

class LobbyData {
public:
    static constexpr int kMagic = static_cast<int>(0xDEADBEEF);

    LobbyData() = default;
    // A lobby created by this player from its settings: format 1, counters 0.
    explicit LobbyData(const LobbySettings& settings);
    virtual ~LobbyData() = default;
    LobbyData(const LobbyData&) = delete;
    LobbyData& operator=(const LobbyData&) = delete;

    virtual bool GetFlag() const { return false; }
    virtual uint64_t GetOwnerID() const { return 0; }

    std::string WriteInfo() const;
    // False (fields unchanged) when the text is malformed.
    bool ReadInfo(const std::string& info);

    bool HasMemberNamed(const std::string& name) const;

    int m_formatNumber = 0;
    std::vector<std::shared_ptr<PlayerInfo>> m_members;
    std::shared_ptr<PlayerInfo> m_owner;
    std::string m_name;
    int m_gameMode = 0;
    int m_maxPlayers = 8;
    uint64_t m_levelId = 0;
    std::string m_levelName;
    std::array<unsigned, 2> m_counters = {0, 0};
    int m_fragLimit = 0;
    int m_timeLimit = 0;
    bool m_friendlyFire = false;
    int m_monsterDifficulty = 0;
    bool m_private = false;
    bool m_respawnMarkers = false;
    int m_magic = kMagic;
    bool m_joinRequested = false;
    Event<void()> m_changed;

protected:
    // Each value written is followed by a newline except the subclass's last one.
    virtual void WriteExtra(std::string& info) const { (void)info; }
    // Reads the subclass's values and stores them only when all of them are well formed.
    virtual bool ReadExtra(LobbyInfoReader& reader) {
        (void)reader;
        return true;
    }
};
