/*
 * Compares uint64 identities by downcasting the other side; when the cast fails, both Equals and
 * LessThan give false.
 */
#include "engine/steam/MultiplayerIDUint64.h"

bool MultiplayerIDUint64::Equals(const MultiplayerID& other) const {
    const auto* same = dynamic_cast<const MultiplayerIDUint64*>(&other);
    return same && same->m_value == m_value;
}

bool MultiplayerIDUint64::LessThan(const MultiplayerID& other) const {
    const auto* same = dynamic_cast<const MultiplayerIDUint64*>(&other);
    return same && m_value < same->m_value;
}
