// LocalSteamMatchmaking.h: ISteamMatchmaking over the store's lobbies.
//
// The lobby list of the last answered RequestLobbyList is kept here; lobby reads go to the store.
// Texts returned by GetLobbyData are kept per lobby and key, so a pointer stays valid until that
// value changes.
#pragma once

#include "steam/isteammatchmaking.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace steamlocal {

class LocalClient;

class LocalSteamMatchmaking final : public ISteamMatchmaking {
public:
    explicit LocalSteamMatchmaking(LocalClient& client) : m_client(client) {}

    SteamAPICall_t CreateLobby(ELobbyType type, int maxMembers) override;
    SteamAPICall_t JoinLobby(CSteamID lobby) override;
    void LeaveLobby(CSteamID lobby) override;
    SteamAPICall_t RequestLobbyList() override;
    CSteamID GetLobbyByIndex(int index) override;
    const char* GetLobbyData(CSteamID lobby, const char* key) override;
    bool SetLobbyData(CSteamID lobby, const char* key, const char* value) override;
    int GetLobbyDataCount(CSteamID lobby) override;
    bool GetLobbyDataByIndex(CSteamID lobby, int index, char* key, int keySize, char* value, int valueSize) override;
    int GetNumLobbyMembers(CSteamID lobby) override;
    CSteamID GetLobbyMemberByIndex(CSteamID lobby, int index) override;
    CSteamID GetLobbyOwner(CSteamID lobby) override;
    bool SendLobbyChatMsg(CSteamID lobby, const void* body, int size) override;
    int GetLobbyChatEntry(CSteamID lobby, int chatId, CSteamID* user, void* data, int size,
                          EChatEntryType* type) override;
    bool RequestLobbyData(CSteamID lobby) override;
    void SetLobbyGameServer(CSteamID lobby, uint32 ip, uint16 port, CSteamID server) override;

private:
    static std::int64_t NumberOf(CSteamID lobby);

    LocalClient& m_client;
    std::vector<std::int64_t> m_lobbyList;
    std::map<std::pair<std::int64_t, std::string>, std::string> m_dataTexts;
};

}  // namespace steamlocal
