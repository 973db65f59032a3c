// OnlineService: the engine's platform-neutral connection to an online platform.
//
// One service exists per process, made by CreateOnlineService at the end of engine start-up,
// ticked once per engine tick and deleted at engine shut-down (Shutdown, then delete). Through it
// the engine hosts, lists and joins lobbies, chats and finds players; a platform subclass
// (OnlineServiceSteam) does the work and answers inside Tick. The hooks are called from there
// when set; a caller that requests lobby lists sets m_onLobbyListUpdated first.
//
// Failures are logged by the platform subclass; operations report them by returning false or
// nothing. The service also binds the command "verifyMultiplayerAndNavTo" (see CreateOnlineService)
// and unbinds it when it is destroyed.
#pragma once

#include "engine/console/CommandArgs.h"
#include "engine/steam/LobbyData.h"
#include "engine/steam/LobbySettings.h"
#include "engine/steam/MultiplayerID.h"
#include "engine/steam/PlayerInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class OnlineService {
public:
    OnlineService() = default;
    virtual ~OnlineService();
    OnlineService(const OnlineService&) = delete;
    OnlineService& operator=(const OnlineService&) = delete;

    // Once per engine tick; platform answers arrive here.
    virtual void Tick() {}
    // Makes a lobby from the settings and hosts it.
    virtual void CreateLobby(const LobbySettings& settings) = 0;
    // Creates the lobby on the platform and makes it current; false while a creation is pending.
    virtual bool HostLobby(const std::shared_ptr<LobbyData>& lobby) = 0;
    // Tells the lobby's members that the game starts.
    virtual bool StartLobby(const std::shared_ptr<LobbyData>& lobby) = 0;
    // Leaves the current lobby (which stays current); false without one.
    virtual bool LeaveLobby() = 0;
    // Appends a lobby read from an "info" text to m_lobbies; a malformed text adds nothing.
    virtual void AddLobby(const std::string& info);
    // Sends a chat message to the current lobby.
    virtual void SendChatMessage(const std::string& text) = 0;
    // The local player as a member of the current lobby; null outside a lobby.
    virtual std::shared_ptr<PlayerInfo> GetLocalPlayer() = 0;
    // The current lobby's member with this 64-bit id; null when there is none.
    virtual std::shared_ptr<PlayerInfo> FindPlayer(uint64_t id);
    // The current lobby's member name for this id; empty when no member has it.
    virtual std::string GetPlayerName(const MultiplayerID& id);
    virtual void ShowInviteDialog() {}
    // Empty unless the platform knows the user's name.
    virtual std::string GetDefaultLobbyName() { return {}; }
    // Marks multiplayer as verified and queues the command text for the next tick.
    virtual void VerifyMultiplayer(const std::string& command);
    virtual void Init() = 0;
    virtual void Shutdown() = 0;
    // Joins the lobby; false while a join is pending.
    virtual bool JoinLobby(const std::shared_ptr<LobbyData>& lobby) = 0;
    // Asks for the list of public lobbies; the answer rebuilds m_lobbies.
    virtual bool RequestLobbyList() = 0;

    // Handler of "verifyMultiplayerAndNavTo <screen>": navigates to the screen once multiplayer
    // is verified.
    void OnVerifyMultiplayerAndNavTo(const CommandArgs& args);

    bool m_initialised = false;
    std::function<void()> m_onLobbyListUpdated;
    std::function<void(const std::shared_ptr<LobbyData>&)> m_onLobbyEntered;
    std::vector<std::shared_ptr<LobbyData>> m_lobbies;
    std::shared_ptr<LobbyData> m_currentLobby;
    std::function<void(const std::shared_ptr<LobbyData>&)> m_onGameStarting;
    bool m_multiplayerVerified = false;

protected:
    // Reads the lobby's settings from info and appends it to m_lobbies; a malformed text is
    // reported and adds nothing.
    void AppendLobby(const std::shared_ptr<LobbyData>& lobby, const std::string& info);
    // The current lobby's member whose id equals id; null when none.
    std::shared_ptr<PlayerInfo> FindMember(const MultiplayerID& id) const;
};

// The process's online service; set by CreateOnlineService, cleared when the service is deleted.
// Owns the service: engine shut-down calls Shutdown and deletes it.
extern OnlineService* g_onlineService;
