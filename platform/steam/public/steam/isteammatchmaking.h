// ISteamMatchmaking.h: lobbies shared by every process of the machine.
//
// A lobby belongs to the app that created it; its members are processes (shown by account). The
// creator owns it; when the owner leaves, the earliest remaining member becomes owner; a lobby
// without members is gone. Processes that end without leaving are removed as members the next
// time another process looks. Lobby reads (data, members, owner, chat) go to the store directly;
// changes reach every member's process as notifications inside its SteamAPI_RunCallbacks.
// While signed out, requests answer with the I/O-failure flag (k_EResultNotLoggedOn for
// LobbyCreated_t) and changes return false.
#pragma once

#include "platform/steam/CSteamID.h"
#include "platform/steam/SteamMatchmakingRecords.h"
#include "platform/steam/SteamTypes.h"

class ISteamMatchmaking {
public:
    // Answers LobbyCreated_t; members limited to 1..250 (else k_EResultInvalidParam).
    virtual SteamAPICall_t CreateLobby(ELobbyType type, int maxMembers) = 0;
    // Answers LobbyEnter_t (Success also when already a member; DoesntExist, Full). Members get
    // LobbyChatUpdate_t with k_EChatMemberStateChangeEntered.
    virtual SteamAPICall_t JoinLobby(CSteamID lobby) = 0;
    // Leaves at once; the remaining members get LobbyChatUpdate_t with ...Left.
    virtual void LeaveLobby(CSteamID lobby) = 0;
    // Answers LobbyMatchList_t: the running app's public lobbies with members, newest first, at most 50.
    virtual SteamAPICall_t RequestLobbyList() = 0;
    // An id from the last answered list; an invalid id outside it.
    virtual CSteamID GetLobbyByIndex(int index) = 0;

    // The value, or "" when unset or the lobby is unknown. Valid until the value changes here.
    virtual const char* GetLobbyData(CSteamID lobby, const char* key) = 0;
    // Owner only; keys up to 255 bytes, values up to 8192. Members get LobbyDataUpdate_t.
    virtual bool SetLobbyData(CSteamID lobby, const char* key, const char* value) = 0;
    virtual int GetLobbyDataCount(CSteamID lobby) = 0;
    // Pair `index` in key order, each text cut to fit its buffer; false outside the range.
    virtual bool GetLobbyDataByIndex(CSteamID lobby, int index, char* key, int keySize, char* value, int valueSize) = 0;

    // Members in joining order; 0 and an invalid id for an unknown lobby or index.
    virtual int GetNumLobbyMembers(CSteamID lobby) = 0;
    virtual CSteamID GetLobbyMemberByIndex(CSteamID lobby, int index) = 0;
    virtual CSteamID GetLobbyOwner(CSteamID lobby) = 0;

    // Members only, 1 to 4096 bytes. Every member (the sender too) gets LobbyChatMsg_t.
    virtual bool SendLobbyChatMsg(CSteamID lobby, const void* body, int size) = 0;
    // Copies at most `size` bytes of message `chatId`; returns the count copied, 0 when unknown.
    virtual int GetLobbyChatEntry(CSteamID lobby, int chatId, CSteamID* user, void* data, int size,
                                  EChatEntryType* type) = 0;

    // Answers this process with LobbyDataUpdate_t (m_bSuccess 0 for an unknown lobby); false when
    // the id is not a lobby's.
    virtual bool RequestLobbyData(CSteamID lobby) = 0;
    // Owner only: records the game server and sends LobbyGameCreated_t to every member.
    virtual void SetLobbyGameServer(CSteamID lobby, uint32 ip, uint16 port, CSteamID server) = 0;

protected:
    ~ISteamMatchmaking() = default;
};
