// LobbyStore.h: lobbies, their members, data and chat, shared by every process of the store.
//
// Members are sessions (running processes), shown by account; the lobby's owner is an account.
// Every change is one transaction together with the notifications it sends to the member
// processes, so a member process sees each change exactly once. Lobbies are numbered; their
// 64-bit ids are CSteamID::FromLobbyNumber of the number.
#pragma once

#include "steam/steam_api.h"
#include "steam/steamclientpublic.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace steamlocal {

class Store;

// The process asking: its session, account and app.
struct LobbyCaller {
    std::int64_t session = 0;
    AccountID_t account = 0;
    AppId_t app = 0;
};

struct LobbyChatEntry {
    AccountID_t sender = 0;
    int type = 0;
    std::vector<unsigned char> body;
};

class LobbyStore {
public:
    static constexpr int k_maxMembers = 250;
    static constexpr std::size_t k_maxKeyBytes = 255;
    static constexpr std::size_t k_maxValueBytes = 8192;
    static constexpr int k_maxListedLobbies = 50;

    explicit LobbyStore(Store& store) : m_store(store) {}

    // The new lobby's number with the caller as owner and member; nothing on failure.
    std::optional<std::int64_t> Create(const LobbyCaller& caller, ELobbyType type, int maxMembers);
    EChatRoomEnterResponse Join(const LobbyCaller& caller, std::int64_t number);
    void Leave(const LobbyCaller& caller, std::int64_t number);
    // Inside the caller's transaction: leaves every lobby of `session` (used when a session ends).
    void LeaveAll(std::int64_t session, AccountID_t account, uint32 change);

    // Public lobbies of `app` with members, newest first.
    std::vector<std::int64_t> ListPublic(AppId_t app);
    bool Exists(std::int64_t number);

    std::optional<std::string> Data(std::int64_t number, const std::string& key);
    std::vector<std::pair<std::string, std::string>> AllData(std::int64_t number);
    bool SetData(const LobbyCaller& caller, std::int64_t number, const std::string& key, const std::string& value);

    // Accounts in joining order.
    std::vector<AccountID_t> Members(std::int64_t number);
    std::optional<AccountID_t> Owner(std::int64_t number);

    // The new message's chat id; nothing when the caller is not a member.
    std::optional<int> SendChat(const LobbyCaller& caller, std::int64_t number, const void* body, std::size_t size);
    std::optional<LobbyChatEntry> Chat(std::int64_t number, int chatId);

    bool SetGameServer(const LobbyCaller& caller, std::int64_t number, uint32 ip, uint16 port, CSteamID server);

private:
    bool IsMember(std::int64_t session, std::int64_t number);
    bool IsOwningMember(const LobbyCaller& caller, std::int64_t number);
    // Inside a transaction: removes one membership, hands ownership on, deletes an empty lobby and
    // tells the remaining members.
    bool RemoveMember(std::int64_t session, AccountID_t account, std::int64_t number, uint32 change);

    Store& m_store;
};

}  // namespace steamlocal
