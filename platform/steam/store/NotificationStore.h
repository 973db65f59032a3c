// NotificationStore.h: notifications waiting in the store for the processes they are meant for.
//
// A notification is addressed to one session (one running process) and holds the raw bytes of
// its record. Posting happens inside the writer's transaction, so a notification exists exactly
// when the change it reports was committed. The receiving process fetches and then drops its own.
#pragma once

#include "steam/steam_api.h"

#include <cstdint>
#include <vector>

namespace steamlocal {

class Store;

struct StoredNotification {
    std::int64_t sequence = 0;
    int callbackId = 0;
    std::vector<unsigned char> record;
};

class NotificationStore {
public:
    explicit NotificationStore(Store& store) : m_store(store) {}

    bool Post(std::int64_t session, int callbackId, const void* record, std::size_t size);
    template <class Record>
    bool PostTo(const std::vector<std::int64_t>& sessions, const Record& record) {
        for (std::int64_t session : sessions)
            if (!Post(session, Record::k_iCallback, &record, sizeof record))
                return false;
        return true;
    }

    std::vector<std::int64_t> SessionsOfAccount(AccountID_t account);
    std::vector<std::int64_t> SessionsInLobby(std::int64_t lobbyNumber);

    // Oldest first.
    std::vector<StoredNotification> Fetch(std::int64_t session);
    void Drop(std::int64_t session, std::int64_t upToSequence);

private:
    std::vector<std::int64_t> Sessions(const char* sql, std::int64_t key);

    Store& m_store;
};

}  // namespace steamlocal
