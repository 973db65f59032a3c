// PlayerInfo: one member of a lobby as the engine sees it.
//
// A lobby's member list holds these (shared, so a caller may keep a player past the next member
// refresh). Each platform supplies its own subclass and identity type.
#pragma once

#include "engine/steam/MultiplayerID.h"

#include <string>
#include <utility>

class PlayerInfo {
public:
    explicit PlayerInfo(std::string name) : m_name(std::move(name)) {}
    virtual ~PlayerInfo() = default;

    virtual const MultiplayerID& GetID() const = 0;

    std::string m_name;      // display name
    bool m_isOwner = false;  // the player owns the lobby
};
