// JoinService: the process-wide holder of a request to join a lobby by its platform id.
//
// Something outside the online service (an invitation on the command line, a launcher) asks for
// a lobby here; the online service joins it on its next tick, or at once when it is listening to
// m_joinRequested. Taking the request clears it, so one request causes one join.
#pragma once

#include "engine/events/Event.h"

#include <cstdint>

class JoinService {
public:
    // Records the request and raises m_joinRequested with the id.
    void RequestJoin(uint64_t lobbyId);
    bool HasPendingJoin() const { return m_pending; }
    // Returns the pending id (0 when none) and clears the request.
    uint64_t TakePendingJoin();

    Event<void(uint64_t)> m_joinRequested;

private:
    bool m_pending = false;
    uint64_t m_lobbyId = 0;
};

// Created on first use; lives until the process ends.
JoinService& GetJoinService();
