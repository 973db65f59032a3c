// isteammatchmaking.h: lobbies shared by every process of the machine.
//
// A lobby belongs to the app that created it; its members are processes (shown by account). The
// creator owns it; when the owner leaves, the earliest remaining member becomes owner; a lobby
// without members is gone. Processes that end without leaving are removed as members the next
// time another process looks. Lobby reads (data, members, owner, chat) go to the store directly;
// changes reach every member's process as notifications inside its SteamAPI_RunCallbacks.
// While signed out, requests answer with the I/O-failure flag (k_EResultNotLoggedOn for
// LobbyCreated_t) and changes return false. Ids in the records are the 64-bit values of CSteamID;
// records without an EResult field report a refused or failed request (for example a signed-out
// account) through the call's I/O-failure flag.
#pragma once

#include "steam/steam_api_common.h"
#include "steam/steamclientpublic.h"
#include "steam/steamtypes.h"

enum ELobbyType {
    k_ELobbyTypePrivate = 0,        // joinable by id only, never listed
    k_ELobbyTypeFriendsOnly = 1,    // joinable by id only, never listed (there are no friends here)
    k_ELobbyTypePublic = 2,         // listed and joinable
    k_ELobbyTypeInvisible = 3,      // joinable by id only, never listed
    k_ELobbyTypePrivateUnique = 4,  // joinable by id only, never listed
};

// Bits of LobbyChatUpdate_t::m_rgfChatMemberStateChange.
enum EChatMemberStateChange {
    k_EChatMemberStateChangeEntered = 0x1,
    k_EChatMemberStateChangeLeft = 0x2,
    k_EChatMemberStateChangeDisconnected = 0x4,
    k_EChatMemberStateChangeKicked = 0x8,
    k_EChatMemberStateChangeBanned = 0x10,
};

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

// Answer to ISteamMatchmaking::CreateLobby. On success the creator is already a member.
struct LobbyCreated_t {
    static constexpr int k_iCallback = k_iSteamMatchmakingCallbacks + 13;
    EResult m_eResult;
    uint64 m_ulSteamIDLobby;
};

// Answer to ISteamMatchmaking::JoinLobby.
struct LobbyEnter_t {
    static constexpr int k_iCallback = k_iSteamMatchmakingCallbacks + 4;
    uint64 m_ulSteamIDLobby;
    uint32 m_rgfChatPermissions;
    bool m_bLocked;
    uint32 m_EChatRoomEnterResponse;  // EChatRoomEnterResponse
};

// Answer to ISteamMatchmaking::RequestLobbyList; the ids follow from GetLobbyByIndex.
struct LobbyMatchList_t {
    static constexpr int k_iCallback = k_iSteamMatchmakingCallbacks + 10;
    uint32 m_nLobbiesMatching;
};

// Notification to every member: someone entered or left the lobby.
struct LobbyChatUpdate_t {
    static constexpr int k_iCallback = k_iSteamMatchmakingCallbacks + 6;
    uint64 m_ulSteamIDLobby;
    uint64 m_ulSteamIDUserChanged;
    uint64 m_ulSteamIDMakingChange;
    uint32 m_rgfChatMemberStateChange;  // EChatMemberStateChange bits
};

// Notification to every member, the sender included: a chat message; read it with
// GetLobbyChatEntry and m_iChatID.
struct LobbyChatMsg_t {
    static constexpr int k_iCallback = k_iSteamMatchmakingCallbacks + 7;
    uint64 m_ulSteamIDLobby;
    uint64 m_ulSteamIDUser;
    uint8 m_eChatEntryType;
    uint32 m_iChatID;
};

// Notification to every member when the lobby's data changed, and the answer to RequestLobbyData.
// m_ulSteamIDMember equals the lobby id for lobby data; m_bSuccess is 0 for an unknown lobby.
struct LobbyDataUpdate_t {
    static constexpr int k_iCallback = k_iSteamMatchmakingCallbacks + 5;
    uint64 m_ulSteamIDLobby;
    uint64 m_ulSteamIDMember;
    uint8 m_bSuccess;
};

// Notification to every member: the owner started the game (SetLobbyGameServer).
struct LobbyGameCreated_t {
    static constexpr int k_iCallback = k_iSteamMatchmakingCallbacks + 9;
    uint64 m_ulSteamIDLobby;
    uint64 m_ulSteamIDGameServer;
    uint32 m_unIP;
    uint16 m_usPort;
};
