/*
 * Holds one pending lobby id; a new request overwrites one not yet taken, and taking it resets
 * both fields.
 */
#include "engine/steam/JoinService.h"

void JoinService::RequestJoin(uint64_t lobbyId) {
    m_pending = true;
    m_lobbyId = lobbyId;
    m_joinRequested.Raise(lobbyId);
}

uint64_t JoinService::TakePendingJoin() {
    const uint64_t lobbyId = m_pending ? m_lobbyId : 0;
    m_pending = false;
    m_lobbyId = 0;
    return lobbyId;
}

JoinService& GetJoinService() {
    static JoinService joinService;
    return joinService;
}
