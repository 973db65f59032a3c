// OnlineServiceSteam: the online service on Steam: session, callback pump, lobbies, Workshop.
//
// Constructed by CreateOnlineService; its constructor registers the five lobby notifications,
// builds the SteamWorkshop and listens to the process's JoinService. Init starts the Steam
// session: when the Steam client cannot be reached it tells the user in a message box, with the
// platform's reason, and ends
// the process at once with a failure status, running no shut-down and saving nothing. A signed-out
// user only gets a warning; the service initialises and its requests report the platform's codes.
// Every platform answer and notification is handled inside Tick (SteamAPI_RunCallbacks), on the
// main thread. Before Init succeeds every operation returns false or does nothing.
//
// Lobbies: a lobby's settings travel in the platform's lobby data "info" (and its name in "name").
// Each handler that learns of a change refreshes the lobby's members from the platform; lobbies
// are found by their platform id as the current lobby or in m_lobbies. Platform failures are
// logged as warnings and leave the state as it was. Where the game's menu screens would open a
// screen or show a message, this service does nothing: this tool has no menu system.
//
// Destruction, in order: the Workshop, the notifications, pending lobby requests, the event
// connections, then the base's lobbies and hooks. The Steam session stays open until the process
// ends.
#pragma once

#include "engine/events/EventReceiver.h"
#include "engine/steam/LobbyDataSteam.h"
#include "engine/steam/OnlineService.h"
#include "engine/steam/SteamWorkshop.h"
#include "steam/steam_api.h"

class OnlineServiceSteam : public OnlineService, public EventReceiver {
public:
    // The game's app id: the session's when neither SteamAppId nor steam_appid.txt in the working
    // directory names another.
    static constexpr AppId_t kGameAppId = 480;

    OnlineServiceSteam();
    ~OnlineServiceSteam() override;

    void Tick() override;
    void CreateLobby(const LobbySettings& settings) override;
    bool HostLobby(const std::shared_ptr<LobbyData>& lobby) override;
    bool StartLobby(const std::shared_ptr<LobbyData>& lobby) override;
    bool LeaveLobby() override;
    void AddLobby(const std::string& info) override;
    void SendChatMessage(const std::string& text) override;
    std::shared_ptr<PlayerInfo> GetLocalPlayer() override;
    void ShowInviteDialog() override;
    std::string GetDefaultLobbyName() override;
    void Init() override;
    // Init without the message box and the exit: false, with nothing started, when the Steam
    // client cannot be reached (for callers without a user interface, which report it themselves);
    // the platform's reason then goes into `why` when it is given.
    bool TryInit(std::string* why = nullptr);
    // What the user is told when the Steam client cannot be reached: one sentence, then the
    // platform's reason (from TryInit) after a blank line when there is one.
    static std::string GetInitFailureText(const std::string& why);
    void Shutdown() override {}
    bool JoinLobby(const std::shared_ptr<LobbyData>& lobby) override;
    bool RequestLobbyList() override;

    SteamWorkshop& GetWorkshop() { return m_workshop; }

private:
    // Joins the lobby with this platform id, built from its "info"; nothing for 0 or no info.
    void JoinLobbyById(uint64 lobbyId);
    void OnJoinRequested(uint64_t lobbyId);
    // A new lobby read from the platform's "info" of lobbyId, with its members; null when the
    // lobby has no readable info.
    std::shared_ptr<LobbyDataSteam> MakeLobbyFromPlatform(uint64 lobbyId);
    // Reads the lobby's "info" and rebuilds its member list; false when the info was unreadable.
    bool RefreshLobbyMembers(LobbyDataSteam& lobby, uint64 lobbyId);
    // The current lobby if it has this platform id, else the first listed one; null when neither.
    std::shared_ptr<LobbyDataSteam> FindLobby(uint64 lobbyId) const;
    uint64 GetOwnSteamID() const;

    void OnLobbyCreated(LobbyCreated_t* result, bool ioFailure);
    void OnLobbyEntered(LobbyEnter_t* result, bool ioFailure);
    void OnLobbyListUpdated(LobbyMatchList_t* result, bool ioFailure);
    void OnLobbyChatUpdate(LobbyChatUpdate_t* update);
    void OnLobbyChatMessage(LobbyChatMsg_t* message);
    void OnLobbyDataUpdate(LobbyDataUpdate_t* update);
    void OnLobbyGameCreated(LobbyGameCreated_t* created);
    void OnGameLobbyJoinRequested(GameLobbyJoinRequested_t* request);

    CCallResult<OnlineServiceSteam, LobbyCreated_t> m_lobbyCreatedCall;
    CCallResult<OnlineServiceSteam, LobbyEnter_t> m_lobbyEnterCall;
    CCallResult<OnlineServiceSteam, LobbyMatchList_t> m_lobbyListCall;
    CCallback<OnlineServiceSteam, LobbyChatUpdate_t> m_lobbyChatUpdateCallback;
    CCallback<OnlineServiceSteam, LobbyChatMsg_t> m_lobbyChatMessageCallback;
    CCallback<OnlineServiceSteam, LobbyDataUpdate_t> m_lobbyDataUpdateCallback;
    CCallback<OnlineServiceSteam, LobbyGameCreated_t> m_lobbyGameCreatedCallback;
    CCallback<OnlineServiceSteam, GameLobbyJoinRequested_t> m_gameLobbyJoinRequestedCallback;
    SteamWorkshop m_workshop;
    // Set when the lobby's game started: chat and data updates then leave the members alone.
    bool m_gameStarted = false;
    // Set when a lobby is joined from an invitation; the menu system would open its "Lobby"
    // screen on entering.
    bool m_inviteJoin = false;
};

// The process's Steam service (the same object as g_onlineService); null when there is none.
extern OnlineServiceSteam* g_onlineServiceSteam;
