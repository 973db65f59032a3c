// LocalSteamMatchmaking.cpp: lobby requests, reads and changes.
#include "platform/steam/client/LocalSteamMatchmaking.h"

#include "platform/steam/base/LocalLimits.h"
#include "platform/steam/base/SteamIds.h"
#include "platform/steam/client/LocalClient.h"
#include "platform/steam/faults/SteamFaults.h"
#include "platform/steam/store/SessionStore.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace steamlocal {

namespace {

// Copies `text` zero-terminated into `buffer`, cut to fit.
void CopyCut(char* buffer, int size, const std::string& text) {
    // A null buffer or a size of 0 or less writes nothing. For example, "lobby" into size 4 gives
    // "lob" plus the terminator.
    if (buffer == nullptr || size <= 0)
        return;
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

}  // namespace

// The store's lobby number is the account id inside a lobby ID. Anything that is not a lobby gives
// 0, and every method here treats 0 as no lobby.
std::int64_t LocalSteamMatchmaking::NumberOf(CSteamID lobby) {
    return lobby.IsLobby() ? static_cast<std::int64_t>(lobby.GetAccountID()) : 0;
}

// Parameters are checked inside the work, so faults and the signed-out answer come first. Bad
// values still produce a call, answered with InvalidParam.
SteamAPICall_t LocalSteamMatchmaking::CreateLobby(ELobbyType type, int maxMembers) {
    return m_client.Request(
        k_ESteamRequestCreateLobby, LobbyCreated_t{}, [this, type, maxMembers](LobbyCreated_t& answer) {
            if (maxMembers < 1 || maxMembers > LobbyStore::k_maxMembers || type < k_ELobbyTypePrivate ||
                type > k_ELobbyTypeInvisible) {
                answer.m_eResult = k_EResultInvalidParam;
                return;
            }
            const std::optional<std::int64_t> number =
                LobbyStore(m_client.MainStore()).Create(m_client.Caller(), type, maxMembers);
            answer.m_eResult = number ? k_EResultOK : k_EResultFail;
            // The reverse of NumberOf: the store number becomes a lobby ID.
            if (number)
                answer.m_ulSteamIDLobby = steamlocal::LobbySteamId(static_cast<uint32>(*number)).ConvertToUint64();
        });
}

SteamAPICall_t LocalSteamMatchmaking::JoinLobby(CSteamID lobby) {
    LobbyEnter_t base{};
    base.m_ulSteamIDLobby = lobby.ConvertToUint64();
    // The lobby ID sits in base, so answers given by StartRequest, from a fault or when signed
    // out, still name the lobby.
    return m_client.Request(k_ESteamRequestJoinLobby, base, [this, lobby](LobbyEnter_t& answer) {
        const std::int64_t number = NumberOf(lobby);
        if (number == 0) {
            answer.m_EChatRoomEnterResponse = k_EChatRoomEnterResponseDoesntExist;
            return;
        }
        SessionStore(m_client.MainStore()).RemoveEnded();
        answer.m_EChatRoomEnterResponse = LobbyStore(m_client.MainStore()).Join(m_client.Caller(), number);
    });
}

void LocalSteamMatchmaking::LeaveLobby(CSteamID lobby) {
    const std::int64_t number = NumberOf(lobby);
    if (number != 0)
        LobbyStore(m_client.MainStore()).Leave(m_client.Caller(), number);
}

SteamAPICall_t LocalSteamMatchmaking::RequestLobbyList() {
    // found is shared between the work and the delivery hook. The work fills it when the request
    // is made, and the hook copies it into m_lobbyList only when the answer is delivered.
    // GetLobbyByIndex therefore sees the new list only from that callback run on.
    auto found = std::make_shared<std::vector<std::int64_t>>();
    return m_client.Request(
        k_ESteamRequestRequestLobbyList, LobbyMatchList_t{},
        [this, found](LobbyMatchList_t& answer) {
            SessionStore(m_client.MainStore()).RemoveEnded();
            *found = LobbyStore(m_client.MainStore()).ListPublic(m_client.App());
            answer.m_nLobbiesMatching = static_cast<uint32>(found->size());
        },
        [this, found] { m_lobbyList = *found; });
}

// An index outside the last delivered list gives an invalid CSteamID.
CSteamID LocalSteamMatchmaking::GetLobbyByIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_lobbyList.size())
        return CSteamID();
    return steamlocal::LobbySteamId(static_cast<uint32>(m_lobbyList[static_cast<std::size_t>(index)]));
}

// Gives an empty text for no lobby, a null or empty key, or a missing value. One text is kept per
// (number, key) pair and assigned only when it changed, so an earlier pointer stays valid while
// the value is unchanged. A pair seen once stays in the map.
const char* LocalSteamMatchmaking::GetLobbyData(CSteamID lobby, const char* key) {
    const std::int64_t number = NumberOf(lobby);
    const std::string name = key != nullptr ? key : "";
    const std::optional<std::string> value =
        number != 0 && !name.empty() ? LobbyStore(m_client.MainStore()).Data(number, name) : std::nullopt;
    std::string& text = m_dataTexts[{number, name}];
    if (text != value.value_or(std::string()))
        text = value.value_or(std::string());
    return text.c_str();
}

bool LocalSteamMatchmaking::SetLobbyData(CSteamID lobby, const char* key, const char* value) {
    const std::int64_t number = NumberOf(lobby);
    // Signed out, not a lobby, or a null key or value: nothing is written.
    if (!m_client.LoggedOn() || number == 0 || key == nullptr || value == nullptr)
        return false;
    return LobbyStore(m_client.MainStore()).SetData(m_client.Caller(), number, key, value);
}

int LocalSteamMatchmaking::GetLobbyDataCount(CSteamID lobby) {
    const std::int64_t number = NumberOf(lobby);
    return number != 0 ? static_cast<int>(LobbyStore(m_client.MainStore()).AllData(number).size()) : 0;
}

// The index counts over AllData's order, which is read again on each call. Indices may point
// elsewhere if the data changed between calls.
bool LocalSteamMatchmaking::GetLobbyDataByIndex(CSteamID lobby, int index, char* key, int keySize, char* value,
                                                int valueSize) {
    const std::int64_t number = NumberOf(lobby);
    if (number == 0 || index < 0)
        return false;
    const auto data = LobbyStore(m_client.MainStore()).AllData(number);
    if (static_cast<std::size_t>(index) >= data.size())
        return false;
    CopyCut(key, keySize, data[static_cast<std::size_t>(index)].first);
    CopyCut(value, valueSize, data[static_cast<std::size_t>(index)].second);
    return true;
}

int LocalSteamMatchmaking::GetNumLobbyMembers(CSteamID lobby) {
    const std::int64_t number = NumberOf(lobby);
    return number != 0 ? static_cast<int>(LobbyStore(m_client.MainStore()).Members(number).size()) : 0;
}

CSteamID LocalSteamMatchmaking::GetLobbyMemberByIndex(CSteamID lobby, int index) {
    const std::int64_t number = NumberOf(lobby);
    if (number == 0 || index < 0)
        return CSteamID();
    const std::vector<AccountID_t> members = LobbyStore(m_client.MainStore()).Members(number);
    return static_cast<std::size_t>(index) < members.size()
               ? steamlocal::UserSteamId(members[static_cast<std::size_t>(index)])
               : CSteamID();
}

CSteamID LocalSteamMatchmaking::GetLobbyOwner(CSteamID lobby) {
    const std::int64_t number = NumberOf(lobby);
    const std::optional<AccountID_t> owner =
        number != 0 ? LobbyStore(m_client.MainStore()).Owner(number) : std::nullopt;
    return owner ? steamlocal::UserSteamId(*owner) : CSteamID();
}

bool LocalSteamMatchmaking::SendLobbyChatMsg(CSteamID lobby, const void* body, int size) {
    const std::int64_t number = NumberOf(lobby);
    // Accepts only bodies of 1 to k_cubChatMessageMax bytes, and only while signed in.
    if (!m_client.LoggedOn() || number == 0 || body == nullptr || size < 1 || size > k_cubChatMessageMax)
        return false;
    return LobbyStore(m_client.MainStore())
        .SendChat(m_client.Caller(), number, body, static_cast<std::size_t>(size))
        .has_value();
}

// Copies at most `size` bytes and returns how many were copied; 0 covers every failure. For
// example, a 300-byte body with size 256 returns 256.
int LocalSteamMatchmaking::GetLobbyChatEntry(CSteamID lobby, int chatId, CSteamID* user, void* data, int size,
                                             EChatEntryType* type) {
    const std::int64_t number = NumberOf(lobby);
    if (number == 0 || data == nullptr || size <= 0)
        return 0;
    const std::optional<LobbyChatEntry> entry = LobbyStore(m_client.MainStore()).Chat(number, chatId);
    if (!entry)
        return 0;
    if (user != nullptr)
        *user = steamlocal::UserSteamId(entry->sender);
    if (type != nullptr)
        *type = static_cast<EChatEntryType>(entry->type);
    const std::size_t length = std::min(entry->body.size(), static_cast<std::size_t>(size));
    std::memcpy(data, entry->body.data(), length);
    return static_cast<int>(length);
}

// Answered locally: a LobbyDataUpdate_t naming the lobby as both lobby and member, with the
// success byte set to whether it exists. It is delivered in the next run, and the method returns
// true even for a lobby that does not exist.
bool LocalSteamMatchmaking::RequestLobbyData(CSteamID lobby) {
    const std::int64_t number = NumberOf(lobby);
    if (!m_client.LoggedOn() || number == 0)
        return false;
    const bool exists = LobbyStore(m_client.MainStore()).Exists(number);
    m_client.NotifySelf(
        LobbyDataUpdate_t{lobby.ConvertToUint64(), lobby.ConvertToUint64(), static_cast<uint8>(exists)});
    return true;
}

// Ignored with no result when signed out or when the ID is not a lobby.
void LocalSteamMatchmaking::SetLobbyGameServer(CSteamID lobby, uint32 ip, uint16 port, CSteamID server) {
    const std::int64_t number = NumberOf(lobby);
    if (m_client.LoggedOn() && number != 0)
        LobbyStore(m_client.MainStore()).SetGameServer(m_client.Caller(), number, ip, port, server);
}

}  // namespace steamlocal
