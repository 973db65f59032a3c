// LobbyStore.cpp: the lobby tables and the notifications their changes send.
#include "platform/steam/store/LobbyStore.h"

#include "platform/steam/base/SteamIds.h"
#include "platform/steam/store/NotificationStore.h"
#include "platform/steam/store/Store.h"
#include "platform/steam/store/StoreTransaction.h"
#include "steam/isteammatchmaking.h"

#include <sqlite3.h>
#include <ctime>

namespace steamlocal {

namespace {

// The row number is narrowed to 32 bits before LobbySteamId turns it into the 64-bit lobby id that
// notifications carry.
uint64 LobbyId(std::int64_t number) {
    return steamlocal::LobbySteamId(static_cast<uint32>(number)).ConvertToUint64();
}

uint64 UserId(AccountID_t account) {
    return steamlocal::UserSteamId(account).ConvertToUint64();
}

}  // namespace

// Inserts the lobby, takes its rowid as the lobby number and adds the caller's session as the
// first member, all in one transaction; any failing step returns nullopt before Commit.
std::optional<std::int64_t> LobbyStore::Create(const LobbyCaller& caller, ELobbyType type, int maxMembers) {
    StoreTransaction transaction(m_store);
    if (!transaction.IsActive())
        return std::nullopt;
    {
        auto insert =
            m_store.Prepare("INSERT INTO lobbies(app_id, type, max_members, owner, created) VALUES(?, ?, ?, ?, ?)");
        if (!insert.BindAll(caller.app, static_cast<int>(type), maxMembers, caller.account, std::time(nullptr)).Run())
            return std::nullopt;
    }
    std::int64_t number = 0;
    {
        // last_insert_rowid is read right after the insert on the same connection, so it gives the
        // new lobby's number.
        auto last = m_store.Prepare("SELECT last_insert_rowid()");
        if (!last.Step())
            return std::nullopt;
        number = last.Int(0);
    }
    auto member = m_store.Prepare("INSERT INTO lobby_members(lobby_number, session_id, account_id) VALUES(?, ?, ?)");
    if (!member.BindAll(number, caller.session, caller.account).Run() || !transaction.Commit())
        return std::nullopt;
    return number;
}

EChatRoomEnterResponse LobbyStore::Join(const LobbyCaller& caller, std::int64_t number) {
    StoreTransaction transaction(m_store);
    if (!transaction.IsActive())
        return k_EChatRoomEnterResponseError;
    std::int64_t maxMembers = 0;
    {
        // A lobby that belongs to another app answers DoesntExist, just like a missing one.
        auto lobby = m_store.Prepare("SELECT max_members FROM lobbies WHERE lobby_number = ? AND app_id = ?");
        if (!lobby.BindAll(number, caller.app).Step())
            return k_EChatRoomEnterResponseDoesntExist;
        maxMembers = lobby.Int(0);
    }
    // A session already in the lobby gets Success again, with no row inserted and no notification
    // sent.
    if (IsMember(caller.session, number))
        return k_EChatRoomEnterResponseSuccess;
    {
        // Capacity counts accounts, not sessions, and the second column counts rows of the
        // caller's account, so another session of an account already inside skips the limit. With
        // max 2 and accounts A and B inside, a second session of A gets in, while account C gets
        // Full.
        auto count = m_store.Prepare(
            "SELECT COUNT(DISTINCT account_id), SUM(account_id = ?) FROM lobby_members WHERE lobby_number = ?");
        if (!count.BindAll(caller.account, number).Step())
            return k_EChatRoomEnterResponseError;
        if (count.Int(1) == 0 && count.Int(0) >= maxMembers)
            return k_EChatRoomEnterResponseFull;
    }
    NotificationStore notifications(m_store);
    // Read before the new row goes in, so it reflects the lobby as it was before this session
    // joined.
    const std::vector<std::int64_t> others = notifications.SessionsInLobby(number);
    auto member = m_store.Prepare("INSERT INTO lobby_members(lobby_number, session_id, account_id) VALUES(?, ?, ?)");
    // The caller is both the user whose state changed and the one making the change, so its id
    // appears twice.
    LobbyChatUpdate_t update{LobbyId(number), UserId(caller.account), UserId(caller.account),
                             k_EChatMemberStateChangeEntered};
    if (!member.BindAll(number, caller.session, caller.account).Run() || !notifications.PostTo(others, update) ||
        !transaction.Commit())
        return k_EChatRoomEnterResponseError;
    return k_EChatRoomEnterResponseSuccess;
}

// Commits only when RemoveMember succeeds; a session that was not a member also commits, with the
// store left unchanged.
void LobbyStore::Leave(const LobbyCaller& caller, std::int64_t number) {
    StoreTransaction transaction(m_store);
    if (transaction.IsActive() && RemoveMember(caller.session, caller.account, number, k_EChatMemberStateChangeLeft))
        transaction.Commit();
}

// Opens no transaction of its own. The lobby numbers are collected in full before any row is
// deleted, and the result of each removal is ignored.
void LobbyStore::LeaveAll(std::int64_t session, AccountID_t account, uint32 change) {
    std::vector<std::int64_t> lobbies;
    {
        auto row = m_store.Prepare("SELECT lobby_number FROM lobby_members WHERE session_id = ?");
        row.BindAll(session);
        while (row.Step())
            lobbies.push_back(row.Int(0));
    }
    for (std::int64_t number : lobbies)
        RemoveMember(session, account, number, change);
}

bool LobbyStore::RemoveMember(std::int64_t session, AccountID_t account, std::int64_t number, uint32 change) {
    {
        auto remove = m_store.Prepare("DELETE FROM lobby_members WHERE lobby_number = ? AND session_id = ?");
        if (!remove.BindAll(number, session).Run())
            return false;
        // No deleted row means the session was not in this lobby, so there is nothing to notify
        // and the result is true.
        if (sqlite3_changes(m_store.Handle()) == 0)
            return true;
    }
    NotificationStore notifications(m_store);
    const std::vector<std::int64_t> remaining = notifications.SessionsInLobby(number);
    // When the last session is gone, the lobby's data and chat rows are deleted before the lobby
    // row itself.
    if (remaining.empty()) {
        for (const char* sql :
             {"DELETE FROM lobby_data WHERE lobby_number = ?", "DELETE FROM lobby_chat WHERE lobby_number = ?",
              "DELETE FROM lobbies WHERE lobby_number = ?"}) {
            auto remove = m_store.Prepare(sql);
            if (!remove.BindAll(number).Run())
                return false;
        }
        return true;
    }
    // The owner keeps the lobby while any of its sessions is still in; otherwise the earliest member.
    auto handOver = m_store.Prepare(
        "UPDATE lobbies SET owner = (SELECT account_id FROM lobby_members WHERE lobby_number = ?1 ORDER BY join_order "
        "LIMIT 1) "
        "WHERE lobby_number = ?1 AND owner NOT IN (SELECT account_id FROM lobby_members WHERE lobby_number = ?1)");
    LobbyChatUpdate_t update{LobbyId(number), UserId(account), UserId(account), change};
    // The single numbered parameter ?1 serves all three places in handOver. If owner A's last
    // session leaves and B joined before C, B becomes the owner; the remaining sessions then get
    // the change notice.
    return handOver.BindAll(number).Run() && notifications.PostTo(remaining, update);
}

std::vector<std::int64_t> LobbyStore::ListPublic(AppId_t app) {
    std::vector<std::int64_t> lobbies;
    auto row = m_store.Prepare(
        "SELECT lobby_number FROM lobbies WHERE app_id = ? AND type = ? "
        "AND EXISTS(SELECT 1 FROM lobby_members WHERE lobby_members.lobby_number = lobbies.lobby_number) "
        "ORDER BY lobby_number DESC LIMIT ?");
    // Lists only public lobbies with at least one member, highest number first, at most
    // k_maxListedLobbies of them.
    row.BindAll(app, static_cast<int>(k_ELobbyTypePublic), k_maxListedLobbies);
    while (row.Step())
        lobbies.push_back(row.Int(0));
    return lobbies;
}

bool LobbyStore::Exists(std::int64_t number) {
    auto row = m_store.Prepare("SELECT 1 FROM lobbies WHERE lobby_number = ?");
    return row.BindAll(number).Step();
}

std::optional<std::string> LobbyStore::Data(std::int64_t number, const std::string& key) {
    auto row = m_store.Prepare("SELECT value FROM lobby_data WHERE lobby_number = ? AND key = ?");
    // A missing key gives nullopt, which keeps it apart from a key set to the empty string.
    if (!row.BindAll(number, key).Step())
        return std::nullopt;
    return row.Text(0);
}

std::vector<std::pair<std::string, std::string>> LobbyStore::AllData(std::int64_t number) {
    std::vector<std::pair<std::string, std::string>> data;
    auto row = m_store.Prepare("SELECT key, value FROM lobby_data WHERE lobby_number = ? ORDER BY key");
    row.BindAll(number);
    while (row.Step())
        data.emplace_back(row.Text(0), row.Text(1));
    return data;
}

bool LobbyStore::SetData(const LobbyCaller& caller, std::int64_t number, const std::string& key,
                         const std::string& value) {
    // Limits are checked before any transaction starts: an empty key, or a key or value over its
    // byte limit, fails at once.
    if (key.empty() || key.size() > k_maxKeyBytes || value.size() > k_maxValueBytes)
        return false;
    StoreTransaction transaction(m_store);
    // Only the owner account may write data, and only from a session that is itself in the lobby.
    if (!transaction.IsActive() || !IsOwningMember(caller, number))
        return false;
    NotificationStore notifications(m_store);
    auto upsert = m_store.Prepare(
        "INSERT INTO lobby_data(lobby_number, key, value) VALUES(?, ?, ?) "
        "ON CONFLICT(lobby_number, key) DO UPDATE SET value = excluded.value");
    // The member field carries the lobby's own id, which in this Steamworks callback means the
    // lobby's data changed rather than a member's; the last field marks success.
    LobbyDataUpdate_t update{LobbyId(number), LobbyId(number), 1};
    return upsert.BindAll(number, key, value).Run() &&
           notifications.PostTo(notifications.SessionsInLobby(number), update) && transaction.Commit();
}

std::vector<AccountID_t> LobbyStore::Members(std::int64_t number) {
    std::vector<AccountID_t> members;
    // Grouping by account lists an account once even when it has several sessions, ordered by its
    // earliest join.
    auto row = m_store.Prepare(
        "SELECT account_id FROM lobby_members WHERE lobby_number = ? GROUP BY account_id ORDER BY MIN(join_order)");
    row.BindAll(number);
    while (row.Step())
        members.push_back(static_cast<AccountID_t>(row.Int(0)));
    return members;
}

std::optional<AccountID_t> LobbyStore::Owner(std::int64_t number) {
    auto row = m_store.Prepare("SELECT owner FROM lobbies WHERE lobby_number = ?");
    if (!row.BindAll(number).Step())
        return std::nullopt;
    return static_cast<AccountID_t>(row.Int(0));
}

std::optional<int> LobbyStore::SendChat(const LobbyCaller& caller, std::int64_t number, const void* body,
                                        std::size_t size) {
    StoreTransaction transaction(m_store);
    // Only a session that is a member of the lobby may send.
    if (!transaction.IsActive() || !IsMember(caller.session, number))
        return std::nullopt;
    int chatId = 0;
    {
        // The counter is raised and its old value returned in one statement, e.g. next_chat_id 5
        // yields chat id 5 and stores 6, so each message in a lobby gets the next number.
        auto next = m_store.Prepare(
            "UPDATE lobbies SET next_chat_id = next_chat_id + 1 WHERE lobby_number = ? RETURNING next_chat_id - 1");
        if (!next.BindAll(number).Step())
            return std::nullopt;
        chatId = static_cast<int>(next.Int(0));
        next.Run();
    }
    auto insert =
        m_store.Prepare("INSERT INTO lobby_chat(lobby_number, chat_id, sender, type, body) VALUES(?, ?, ?, ?, ?)");
    // BindBlob takes position 5 because BindAll fills the first four placeholders.
    insert.BindAll(number, chatId, caller.account, static_cast<int>(k_EChatEntryTypeChatMsg)).BindBlob(5, body, size);
    NotificationStore notifications(m_store);
    LobbyChatMsg_t message{LobbyId(number), UserId(caller.account), k_EChatEntryTypeChatMsg,
                           static_cast<uint32>(chatId)};
    if (!insert.Run() || !notifications.PostTo(notifications.SessionsInLobby(number), message) || !transaction.Commit())
        return std::nullopt;
    return chatId;
}

std::optional<LobbyChatEntry> LobbyStore::Chat(std::int64_t number, int chatId) {
    auto row = m_store.Prepare("SELECT sender, type, body FROM lobby_chat WHERE lobby_number = ? AND chat_id = ?");
    // Entries are looked up by lobby and chat id; an unknown pair gives nullopt.
    if (!row.BindAll(number, chatId).Step())
        return std::nullopt;
    return LobbyChatEntry{static_cast<AccountID_t>(row.Int(0)), static_cast<int>(row.Int(1)), row.Blob(2)};
}

bool LobbyStore::SetGameServer(const LobbyCaller& caller, std::int64_t number, uint32 ip, uint16 port,
                               CSteamID server) {
    StoreTransaction transaction(m_store);
    if (!transaction.IsActive() || !IsOwningMember(caller, number))
        return false;
    auto update =
        m_store.Prepare("UPDATE lobbies SET server_ip = ?, server_port = ?, server_id = ? WHERE lobby_number = ?");
    NotificationStore notifications(m_store);
    // The notification goes to the lobby's sessions in the same transaction as the update, before
    // Commit.
    LobbyGameCreated_t created{LobbyId(number), server.ConvertToUint64(), ip, port};
    return update.BindAll(ip, port, server.ConvertToUint64(), number).Run() &&
           notifications.PostTo(notifications.SessionsInLobby(number), created) && transaction.Commit();
}

// Membership is per session: another session of the same account does not count.
bool LobbyStore::IsMember(std::int64_t session, std::int64_t number) {
    auto row = m_store.Prepare("SELECT 1 FROM lobby_members WHERE lobby_number = ? AND session_id = ?");
    return row.BindAll(number, session).Step();
}

bool LobbyStore::IsOwningMember(const LobbyCaller& caller, std::int64_t number) {
    const std::optional<AccountID_t> owner = Owner(number);
    // An owner account whose only member session is a different one fails this check.
    return owner && *owner == caller.account && IsMember(caller.session, number);
}

}  // namespace steamlocal
