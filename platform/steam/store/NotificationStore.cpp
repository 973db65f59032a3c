// NotificationStore.cpp: the notifications table.
#include "platform/steam/store/NotificationStore.h"

#include "platform/steam/store/Store.h"

namespace steamlocal {

// Stores the record as raw bytes. The seq column is AUTOINCREMENT, so each post sorts after every
// earlier one.
bool NotificationStore::Post(std::int64_t session, int callbackId, const void* record, std::size_t size) {
    auto insert = m_store.Prepare("INSERT INTO notifications(session_id, callback_id, record) VALUES(?, ?, ?)");
    return insert.BindAll(session, callbackId).BindBlob(3, record, size).Run();
}

std::vector<std::int64_t> NotificationStore::SessionsOfAccount(AccountID_t account) {
    return Sessions("SELECT session_id FROM sessions WHERE account_id = ? ORDER BY session_id", account);
}

std::vector<std::int64_t> NotificationStore::SessionsInLobby(std::int64_t lobbyNumber) {
    // Ordered by join_order, so sessions come back in the order they joined the lobby.
    return Sessions("SELECT session_id FROM lobby_members WHERE lobby_number = ? ORDER BY join_order", lobbyNumber);
}

// Runs a query with one parameter whose first column is a session id and gathers every row. If the
// statement fails to prepare, Step is false at once and the list is empty.
std::vector<std::int64_t> NotificationStore::Sessions(const char* sql, std::int64_t key) {
    std::vector<std::int64_t> sessions;
    auto row = m_store.Prepare(sql);
    row.BindAll(key);
    while (row.Step())
        sessions.push_back(row.Int(0));
    return sessions;
}

// The receiver handles these in seq order and passes the last seq it handled to Drop.
std::vector<StoredNotification> NotificationStore::Fetch(std::int64_t session) {
    std::vector<StoredNotification> notifications;
    auto row = m_store.Prepare("SELECT seq, callback_id, record FROM notifications WHERE session_id = ? ORDER BY seq");
    row.BindAll(session);
    while (row.Step())
        notifications.push_back({row.Int(0), static_cast<int>(row.Int(1)), row.Blob(2)});
    return notifications;
}

// Deletes only up to and including upToSequence, so notifications posted after the Fetch stay.
void NotificationStore::Drop(std::int64_t session, std::int64_t upToSequence) {
    auto remove = m_store.Prepare("DELETE FROM notifications WHERE session_id = ? AND seq <= ?");
    remove.BindAll(session, upToSequence).Run();
}

}  // namespace steamlocal
