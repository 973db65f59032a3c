/*
 * Appends and reads the three Steam ids after the base fields, in the order lobby id, owner id,
 * third id; m_flag is not part of the text.
 */
#include "engine/steam/LobbyDataSteam.h"

#include "engine/steam/LobbyInfoReader.h"

void LobbyDataSteam::WriteExtra(std::string& info) const {
    info += std::to_string(m_lobbyId);
    info += '\n';
    info += std::to_string(m_ownerId);
    info += '\n';
    // No newline follows this last value; the reader takes it from the final unterminated line.
    info += std::to_string(m_extraId);
}

bool LobbyDataSteam::ReadExtra(LobbyInfoReader& reader) {
    uint64_t lobbyId = 0;
    uint64_t ownerId = 0;
    uint64_t extraId = 0;
    if (!reader.Read(lobbyId) || !reader.Read(ownerId) || !reader.Read(extraId)) {
        return false;
    }
    m_lobbyId = lobbyId;
    m_ownerId = ownerId;
    m_extraId = extraId;
    return true;
}
