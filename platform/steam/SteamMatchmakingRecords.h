// SteamMatchmakingRecords.h: the answer and notification records of lobbies.
//
// Ids are the 64-bit values of CSteamID. Records without an EResult field report a refused or
// failed request (for example a signed-out account) through the call's I/O-failure flag.
#pragma once

#include "platform/steam/CSteamID.h"
#include "platform/steam/EResult.h"
#include "platform/steam/SteamCallbackIds.h"
#include "platform/steam/SteamTypes.h"

// Answer to ISteamMatchmaking::CreateLobby. On success the creator is already a member.
struct LobbyCreated_t {
    static constexpr int k_iCallback = k_iLobbyCreated;
    EResult m_eResult;
    uint64 m_ulSteamIDLobby;
};

// Answer to ISteamMatchmaking::JoinLobby.
struct LobbyEnter_t {
    static constexpr int k_iCallback = k_iLobbyEnter;
    uint64 m_ulSteamIDLobby;
    uint32 m_rgfChatPermissions;
    bool m_bLocked;
    uint32 m_EChatRoomEnterResponse;  // EChatRoomEnterResponse
};

// Answer to ISteamMatchmaking::RequestLobbyList; the ids follow from GetLobbyByIndex.
struct LobbyMatchList_t {
    static constexpr int k_iCallback = k_iLobbyMatchList;
    uint32 m_nLobbiesMatching;
};

// Notification to every member: someone entered or left the lobby.
struct LobbyChatUpdate_t {
    static constexpr int k_iCallback = k_iLobbyChatUpdate;
    uint64 m_ulSteamIDLobby;
    uint64 m_ulSteamIDUserChanged;
    uint64 m_ulSteamIDMakingChange;
    uint32 m_rgfChatMemberStateChange;  // EChatMemberStateChange bits
};

// Notification to every member, the sender included: a chat message; read it with
// GetLobbyChatEntry and m_iChatID.
struct LobbyChatMsg_t {
    static constexpr int k_iCallback = k_iLobbyChatMsg;
    uint64 m_ulSteamIDLobby;
    uint64 m_ulSteamIDUser;
    uint8 m_eChatEntryType;
    uint32 m_iChatID;
};

// Notification to every member when the lobby's data changed, and the answer to RequestLobbyData.
// m_ulSteamIDMember equals the lobby id for lobby data; m_bSuccess is 0 for an unknown lobby.
struct LobbyDataUpdate_t {
    static constexpr int k_iCallback = k_iLobbyDataUpdate;
    uint64 m_ulSteamIDLobby;
    uint64 m_ulSteamIDMember;
    uint8 m_bSuccess;
};

// Notification to every member: the owner started the game (SetLobbyGameServer).
struct LobbyGameCreated_t {
    static constexpr int k_iCallback = k_iLobbyGameCreated;
    uint64 m_ulSteamIDLobby;
    uint64 m_ulSteamIDGameServer;
    uint32 m_unIP;
    uint16 m_usPort;
};

// Notification: the user accepted an invitation to a lobby (the admin tool's "invite").
struct GameLobbyJoinRequested_t {
    static constexpr int k_iCallback = k_iGameLobbyJoinRequested;
    CSteamID m_steamIDLobby;
    CSteamID m_steamIDFriend;
};
