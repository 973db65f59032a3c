// SessionStore.cpp: the sessions table.
#include "platform/steam/store/SessionStore.h"

#include "platform/steam/store/LobbyStore.h"
#include "platform/steam/store/Store.h"
#include "platform/steam/store/StoreTransaction.h"

#include <ctime>
#include <vector>

namespace steamlocal {

std::optional<std::int64_t> SessionStore::Begin(const ProcessIdentity& process, AccountID_t account, AppId_t app) {
    StoreTransaction transaction(m_store);
    if (!transaction.IsActive())
        return std::nullopt;
    // The id comes back through RETURNING on the first Step. Run then steps the statement to its
    // end, so the insert is complete before Commit.
    auto insert = m_store.Prepare(
        "INSERT INTO sessions(pid, process_start, account_id, app_id, started) VALUES(?, ?, ?, ?, ?) RETURNING "
        "session_id");
    insert.BindAll(process.Pid(), process.StartTime(), account, app, std::time(nullptr));
    if (!insert.Step())
        return std::nullopt;
    const std::int64_t session = insert.Int(0);
    if (!insert.Run() || !transaction.Commit())
        return std::nullopt;
    return session;
}

// Commits only when leaving the lobbies and deleting both rows all succeeded.
void SessionStore::End(std::int64_t session, AccountID_t account) {
    StoreTransaction transaction(m_store);
    if (transaction.IsActive() && Drop(session, account, k_EChatMemberStateChangeLeft))
        transaction.Commit();
}

void SessionStore::RemoveEnded() {
    struct Ended {
        std::int64_t session;
        AccountID_t account;
    };
    std::vector<Ended> ended;
    {
        auto row = m_store.Prepare("SELECT session_id, pid, process_start, account_id FROM sessions");
        while (row.Step())
            if (!ProcessIdentity(row.Int(1), row.Int(2)).IsRunning())
                ended.push_back({row.Int(0), static_cast<AccountID_t>(row.Int(3))});
    }
    if (ended.empty())
        return;
    StoreTransaction transaction(m_store);
    if (!transaction.IsActive())
        return;
    // A single failure returns without committing, so none of the ended sessions is counted as
    // removed.
    for (const Ended& session : ended)
        if (!Drop(session.session, session.account, k_EChatMemberStateChangeDisconnected))
            return;
    transaction.Commit();
}

// The change code tells the remaining lobby members how the session left: Left when it comes from
// End, Disconnected when it comes from RemoveEnded. The lobbies are left before the session's own
// rows are deleted.
bool SessionStore::Drop(std::int64_t session, AccountID_t account, uint32 change) {
    LobbyStore(m_store).LeaveAll(session, account, change);
    auto notifications = m_store.Prepare("DELETE FROM notifications WHERE session_id = ?");
    auto sessions = m_store.Prepare("DELETE FROM sessions WHERE session_id = ?");
    return notifications.BindAll(session).Run() && sessions.BindAll(session).Run();
}

}  // namespace steamlocal
