// SessionStore.h: the running processes of the store, each one session.
//
// A session ties a process (its ProcessIdentity) to an account and an app. Notifications and
// lobby memberships belong to sessions. A process that ended without ending its session (it
// crashed or was killed) is found by RemoveEnded, which takes it out of its lobbies, telling the
// other members it disconnected.
#pragma once

#include "platform/steam/store/ProcessIdentity.h"
#include "steam/steam_api.h"

#include <cstdint>
#include <optional>

namespace steamlocal {

class Store;

class SessionStore {
public:
    explicit SessionStore(Store& store) : m_store(store) {}

    std::optional<std::int64_t> Begin(const ProcessIdentity& process, AccountID_t account, AppId_t app);
    // Leaves the session's lobbies and drops its notifications.
    void End(std::int64_t session, AccountID_t account);
    void RemoveEnded();

private:
    bool Drop(std::int64_t session, AccountID_t account, uint32 change);

    Store& m_store;
};

}  // namespace steamlocal
