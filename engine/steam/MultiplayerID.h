// MultiplayerID: the platform-neutral identity of a player or a lobby.
//
// The engine compares identities without knowing what a platform uses for them. Identities of
// different kinds are never equal and never ordered before one another.
#pragma once

class MultiplayerID {
public:
    virtual ~MultiplayerID() = default;

    virtual bool Equals(const MultiplayerID& other) const = 0;
    virtual bool LessThan(const MultiplayerID& other) const = 0;
    // Always the negation of Equals.
    virtual bool NotEquals(const MultiplayerID& other) const { return !Equals(other); }
};
