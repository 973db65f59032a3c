/*
 * Drives Steam lobbies for the engine: requests go out through SteamMatchmaking, and their answers
 * come back as call results or notifications that SteamAPI_RunCallbacks dispatches inside Tick.
 * Hosting runs HostLobby; OnLobbyCreated then writes the lobby's name and info and calls
 * JoinLobby, and OnLobbyEntered makes the lobby current and fires m_onLobbyEntered. Invitations
 * arrive through the JoinService, drained by OnJoinRequested or Tick, or through
 * OnGameLobbyJoinRequested, which waits for OnLobbyDataUpdate before joining. Most handlers read
 * and replace m_currentLobby, and m_gameStarted stops member refreshes once the game has begun.
 */
#include "engine/steam/OnlineServiceSteam.h"

#include "engine/base/Log.h"
#include "engine/steam/CallResultCode.h"
#include "engine/steam/JoinService.h"
#include "engine/steam/PlayerInfoSteam.h"
#include "platform/os/EnvironmentVariable.h"
#include "platform/os/FileAttributes.h"
#include "platform/os/MessageBox.h"

#include <algorithm>
#include <cstdlib>
#include <string>

OnlineServiceSteam* g_onlineServiceSteam = nullptr;

namespace {
// Byte sizes of the buffers that GetLobbyChatEntry and GetLobbyDataByIndex may fill, for one chat
// entry and for one lobby data key and value.
constexpr int kChatBufferSize = 4096;
constexpr int kLobbyDataKeySize = 100;
constexpr int kLobbyDataValueSize = 1024;

// The platform's client library takes the app id from SteamAppId or from steam_appid.txt in the
// working directory; where neither gives one, the game's own goes into SteamAppId, as a start
// through the Steam client would put it there.
void GiveTheGameAppIdUnlessOneIsGiven() {
    // An empty SteamAppId counts as unset, so a variable set to the empty string is overwritten
    // when the file is absent.
    if (EnvironmentVariable::GetOrEmpty("SteamAppId").empty() && !FileAttributes::Exists("steam_appid.txt"))
        EnvironmentVariable::Set("SteamAppId", std::to_string(OnlineServiceSteam::kGameAppId));
}

std::shared_ptr<LobbyDataSteam> AsSteamLobby(const std::shared_ptr<LobbyData>& lobby) {
    // Null both for a null lobby and for a lobby that is not a LobbyDataSteam; the operations
    // below treat the two cases the same.
    return std::dynamic_pointer_cast<LobbyDataSteam>(lobby);
}
}  // namespace

// The CCallback members register for their notifications as they are constructed, so notifications
// reach this object from the first callback run; the call results are bound later, one per
// request.
OnlineServiceSteam::OnlineServiceSteam()
    : m_lobbyChatUpdateCallback(this, &OnlineServiceSteam::OnLobbyChatUpdate),
      m_lobbyChatMessageCallback(this, &OnlineServiceSteam::OnLobbyChatMessage),
      m_lobbyDataUpdateCallback(this, &OnlineServiceSteam::OnLobbyDataUpdate),
      m_lobbyGameCreatedCallback(this, &OnlineServiceSteam::OnLobbyGameCreated),
      m_gameLobbyJoinRequestedCallback(this, &OnlineServiceSteam::OnGameLobbyJoinRequested) {
    g_onlineServiceSteam = this;
    // Invitations routed through the JoinService reach OnJoinRequested through this connection.
    GetJoinService().m_joinRequested.Connect(this, MakeDelegate<&OnlineServiceSteam::OnJoinRequested>(this));
}

OnlineServiceSteam::~OnlineServiceSteam() {
    if (g_onlineServiceSteam == this) {
        g_onlineServiceSteam = nullptr;
    }
}

void OnlineServiceSteam::Init() {
    std::string why;
    // The reason is filled only when SteamAPI_InitEx fails.
    if (!TryInit(&why)) {
        MessageBox::Show(GetInitFailureText(why), "Error", MessageBoxButtons::Ok);
        // Nothing else may run: no shut-down sequence, no saving, no core dump.
        std::_Exit(EXIT_FAILURE);
    }
}

std::string OnlineServiceSteam::GetInitFailureText(const std::string& why) {
    std::string text = "Could not initialize steam.  Make sure the steam client is running.";
    // For example, an empty why gives only the sentence, and why "X" gives the sentence, a blank
    // line, then X.
    if (!why.empty())
        text += "\n\n" + why;
    return text;
}

bool OnlineServiceSteam::TryInit(std::string* why) {
    // Must run before SteamAPI_InitEx, which takes the app id from the environment or the file.
    GiveTheGameAppIdUnlessOneIsGiven();
    // Zero-filled, so why gets an empty reason if the call writes nothing.
    SteamErrMsg message = {};
    if (SteamAPI_InitEx(&message) != k_ESteamAPIInitResult_OK) {
        // why is optional; a null pointer only drops the reason.
        if (why)
            *why = message;
        return false;
    }
    if (ISteamUtils* utils = SteamUtils()) {
        utils->SetOverlayNotificationPosition(k_EPositionTopRight);
    }
    ISteamUser* user = SteamUser();
    // A signed-out user does not fail initialisation; later requests report their own platform
    // codes.
    if (!user || !user->BLoggedOn()) {
        LogWarningLine("User was not logged into steam.");
    }
    // From here on, Tick pumps callbacks and the operations stop returning early.
    m_initialised = true;
    // Starts the Workshop queries; their answers arrive during later ticks.
    m_workshop.LoadItems();
    return true;
}

void OnlineServiceSteam::Tick() {
    if (!m_initialised) {
        return;
    }
    // Every call result and notification handler in this file runs inside this call, on the
    // calling thread.
    SteamAPI_RunCallbacks();
    JoinService& joinService = GetJoinService();
    // Picks up an invitation that OnJoinRequested left pending because it arrived before Init.
    if (joinService.HasPendingJoin()) {
        JoinLobbyById(joinService.TakePendingJoin());
    }
}

void OnlineServiceSteam::OnJoinRequested(uint64_t /*lobbyId*/) {
    // Before Init the request stays pending for the first tick.
    if (m_initialised) {
        JoinLobbyById(GetJoinService().TakePendingJoin());
    }
}

void OnlineServiceSteam::JoinLobbyById(uint64 lobbyId) {
    // A zero id is skipped before any platform query.
    if (lobbyId == 0) {
        return;
    }
    // Reads the lobby's info and members from the platform; when the info is missing or malformed
    // the result is null and nothing is joined.
    auto lobby = MakeLobbyFromPlatform(lobbyId);
    if (lobby) {
        // Made current before the join, so OnLobbyEntered's FindLobby finds it by id.
        m_currentLobby = lobby;
        JoinLobby(lobby);
    }
}

void OnlineServiceSteam::CreateLobby(const LobbySettings& settings) {
    if (!m_initialised) {
        return;
    }
    auto lobby = std::make_shared<LobbyDataSteam>(settings);
    // An unnamed lobby takes the default name; for example, persona "Player" gives "Player's
    // Lobby".
    if (lobby->m_name.empty()) {
        lobby->m_name = GetDefaultLobbyName();
    }
    HostLobby(lobby);
}

bool OnlineServiceSteam::HostLobby(const std::shared_ptr<LobbyData>& lobby) {
    const auto steamLobby = AsSteamLobby(lobby);
    // A lobby that is not a Steam lobby fails the assertion macro, and the method returns false.
    ASSERT_OR_RETURN(steamLobby, false);
    if (!m_initialised) {
        return false;
    }
    // Only one creation may be pending, because OnLobbyCreated fills whichever lobby is current
    // when the answer arrives.
    if (m_lobbyCreatedCall.IsActive()) {
        LogWarningLine("Tried to create lobby \"%s\" while already trying to create lobby \"%s\"!", lobby->m_name,
                       m_currentLobby ? m_currentLobby->m_name : std::string("NONE"));
        return false;
    }
    // Cleared so that member refreshes resume for the new lobby.
    m_gameStarted = false;
    // Current at once, although it has no platform id until OnLobbyCreated sets m_lobbyId.
    m_currentLobby = lobby;
    // Private lobbies are left out of platform lobby lists; public ones are listed.
    const ELobbyType type = lobby->m_private ? k_ELobbyTypePrivate : k_ELobbyTypePublic;
    // OnLobbyCreated receives the answer during a later Tick.
    m_lobbyCreatedCall.Set(SteamMatchmaking()->CreateLobby(type, lobby->m_maxPlayers), this,
                           &OnlineServiceSteam::OnLobbyCreated);
    return true;
}

bool OnlineServiceSteam::StartLobby(const std::shared_ptr<LobbyData>& lobby) {
    const auto steamLobby = AsSteamLobby(lobby);
    ASSERT_OR_RETURN(steamLobby, false);
    if (!m_initialised) {
        return false;
    }
    // The game server is given as the host's own Steam id with no address or port; every member
    // then receives LobbyGameCreated, which is handled by OnLobbyGameCreated.
    SteamMatchmaking()->SetLobbyGameServer(CSteamID(static_cast<uint64>(steamLobby->m_lobbyId)), 0, 0,
                                           CSteamID(GetOwnSteamID()));
    return true;
}

bool OnlineServiceSteam::LeaveLobby() {
    const auto current = AsSteamLobby(m_currentLobby);
    // m_currentLobby is not cleared, so later lookups still find the lobby that was left.
    if (!m_initialised || !current) {
        return false;
    }
    SteamMatchmaking()->LeaveLobby(CSteamID(static_cast<uint64>(current->m_lobbyId)));
    return true;
}

void OnlineServiceSteam::AddLobby(const std::string& info) {
    // List entries are made as LobbyDataSteam, so the AsSteamLobby casts elsewhere succeed on
    // them.
    AppendLobby(std::make_shared<LobbyDataSteam>(), info);
}

void OnlineServiceSteam::SendChatMessage(const std::string& text) {
    const auto current = AsSteamLobby(m_currentLobby);
    if (!m_initialised || !current) {
        return;
    }
    // Sends the string's bytes for its length, without a terminating zero.
    if (!SteamMatchmaking()->SendLobbyChatMsg(CSteamID(static_cast<uint64>(current->m_lobbyId)), text.data(),
                                              static_cast<int>(text.size()))) {
        LogWarningLine("Could not send chat message to lobby %llu.", current->m_lobbyId);
        return;
    }
    LogLine("sending chat message: %s to lobby %d", text, current->m_lobbyId);
}

std::shared_ptr<PlayerInfo> OnlineServiceSteam::GetLocalPlayer() {
    if (!m_initialised || !m_currentLobby) {
        return nullptr;
    }
    // Finds the own Steam id among the current lobby's members, so the result is null until the
    // member list contains the local user.
    return FindPlayer(GetOwnSteamID());
}

void OnlineServiceSteam::ShowInviteDialog() {
    if (m_initialised) {
        // Opens the platform overlay's lobby-invite dialog.
        SteamFriends()->ActivateGameOverlay("LobbyInvite");
    }
}

std::string OnlineServiceSteam::GetDefaultLobbyName() {
    if (!m_initialised) {
        return {};
    }
    return std::string(SteamFriends()->GetPersonaName()) + "'s Lobby";
}

bool OnlineServiceSteam::JoinLobby(const std::shared_ptr<LobbyData>& lobby) {
    const auto steamLobby = AsSteamLobby(lobby);
    ASSERT_OR_RETURN(steamLobby, false);
    // Only one join may be pending; a refused invitation join is retried by OnLobbyDataUpdate on
    // the next update.
    if (!m_initialised || m_lobbyEnterCall.IsActive()) {
        return false;
    }
    m_lobbyEnterCall.Set(SteamMatchmaking()->JoinLobby(CSteamID(static_cast<uint64>(steamLobby->m_lobbyId))), this,
                         &OnlineServiceSteam::OnLobbyEntered);
    // Cleared only once the request has gone out; a refused join leaves the flag as it was.
    m_gameStarted = false;
    return true;
}

bool OnlineServiceSteam::RequestLobbyList() {
    // A pending creation blocks listing; a pending list request does not, and m_lobbyListCall is
    // then bound to the new request.
    if (!m_initialised || m_lobbyCreatedCall.IsActive()) {
        return false;
    }
    m_lobbyListCall.Set(SteamMatchmaking()->RequestLobbyList(), this, &OnlineServiceSteam::OnLobbyListUpdated);
    return true;
}

std::shared_ptr<LobbyDataSteam> OnlineServiceSteam::MakeLobbyFromPlatform(uint64 lobbyId) {
    // Whether the lobby is returned depends only on its info; members are read either way but are
    // dropped with the lobby on failure.
    auto lobby = std::make_shared<LobbyDataSteam>();
    if (!RefreshLobbyMembers(*lobby, lobbyId)) {
        return nullptr;
    }
    return lobby;
}

bool OnlineServiceSteam::RefreshLobbyMembers(LobbyDataSteam& lobby, uint64 lobbyId) {
    ISteamMatchmaking* matchmaking = SteamMatchmaking();
    const CSteamID platformLobby(lobbyId);
    // An empty answer means the lobby has no "info" value known locally.
    const std::string info = matchmaking->GetLobbyData(platformLobby, "info");
    bool infoRead = false;
    if (info.empty()) {
        LogWarningLine("getLobbyInfo failed: no valid info string for lobby %u", lobbyId);
    } else if (!(infoRead = lobby.ReadInfo(info))) {
        LogWarningLine("Lobby %llu has a malformed info string.", lobbyId);
    }
    // The id and the members are set even when the info could not be read.
    lobby.m_lobbyId = lobbyId;
    const int memberCount = matchmaking->GetNumLobbyMembers(platformLobby);
    const CSteamID owner = matchmaking->GetLobbyOwner(platformLobby);

    // Emptied first and the change raised, so listeners see an empty list before members are added
    // one at a time.
    lobby.m_members.clear();
    lobby.m_owner.reset();
    lobby.m_changed.Raise();
    for (int index = 0; index < memberCount; ++index) {
        const CSteamID member = matchmaking->GetLobbyMemberByIndex(platformLobby, index);
        const std::string name = SteamFriends()->GetFriendPersonaName(member);
        // Members are de-duplicated by persona name, so two users with the same name appear as
        // one.
        if (lobby.HasMemberNamed(name)) {
            continue;
        }
        auto player = std::make_shared<PlayerInfoSteam>(name, member.ConvertToUint64());
        // Only the member equal to GetLobbyOwner is marked; if that member was skipped for a
        // repeated name, m_owner stays empty.
        if (member == owner) {
            player->m_isOwner = true;
            lobby.m_owner = player;
        }
        lobby.m_members.push_back(player);
        LogLine("adding player %s to lobby", name);
        lobby.m_changed.Raise();
    }

    // Sorted by unsigned Steam id, so ids 5, 2 and 9 become 2, 5, 9 whatever order the platform
    // gave.
    std::sort(lobby.m_members.begin(), lobby.m_members.end(),
              [](const auto& a, const auto& b) { return a->GetID().LessThan(b->GetID()); });
    LogLine("PLAYERS LIST: ");
    for (const auto& member : lobby.m_members) {
        LogLine("%s [%s]", member->m_name, member->m_isOwner ? "Owner" : "");
    }
    // A lobby whose members were read but whose info was not still reports false.
    return infoRead;
}

std::shared_ptr<LobbyDataSteam> OnlineServiceSteam::FindLobby(uint64 lobbyId) const {
    // The current lobby is checked first, so it wins over a listed lobby with the same id.
    const auto current = AsSteamLobby(m_currentLobby);
    if (current && current->m_lobbyId == lobbyId) {
        return current;
    }
    for (const auto& listed : m_lobbies) {
        const auto lobby = AsSteamLobby(listed);
        if (lobby && lobby->m_lobbyId == lobbyId) {
            return lobby;
        }
    }
    return nullptr;
}

uint64 OnlineServiceSteam::GetOwnSteamID() const {
    return SteamUser()->GetSteamID().ConvertToUint64();
}

void OnlineServiceSteam::OnLobbyCreated(LobbyCreated_t* result, bool ioFailure) {
    // One code from the platform result and the I/O flag; anything but k_EResultOK leaves the
    // current lobby without a platform id.
    const int code = CallResultCode(result->m_eResult, ioFailure);
    if (code != k_EResultOK) {
        LogWarningLine("OnLobbyCreated for lobby %s returned %d.",
                       m_currentLobby ? m_currentLobby->m_name : std::string("NONE"), code);
        return;
    }
    const auto lobby = AsSteamLobby(m_currentLobby);
    ISteamMatchmaking* matchmaking = SteamMatchmaking();
    const CSteamID platformLobby(result->m_ulSteamIDLobby);
    if (!lobby) {
        // Nobody is waiting for this lobby any more: do not leave it open with us as its owner.
        matchmaking->LeaveLobby(platformLobby);
        return;
    }
    lobby->m_lobbyId = result->m_ulSteamIDLobby;
    // The creator records itself as owner before the platform's member list shows it.
    lobby->m_ownerId = GetOwnSteamID();
    matchmaking->SetLobbyData(platformLobby, "name", lobby->m_name.c_str());
    // Lobby lists and joiners read this info back with ReadInfo; without it, MakeLobbyFromPlatform
    // and RefreshLobbyMembers report failure.
    matchmaking->SetLobbyData(platformLobby, "info", lobby->WriteInfo().c_str());
    LogLine("created lobby with ID:%llu!", result->m_ulSteamIDLobby);
    // The creator also goes through JoinLobby, so OnLobbyEntered makes the lobby current and fires
    // m_onLobbyEntered for hosts and guests alike.
    JoinLobby(lobby);
}

void OnlineServiceSteam::OnLobbyEntered(LobbyEnter_t* result, bool ioFailure) {
    if (ioFailure) {
        LogWarningLine("OnLobbyEntered failed!");
        return;
    }
    if (result->m_EChatRoomEnterResponse != k_EChatRoomEnterResponseSuccess) {
        LogWarningLine("Could not enter lobby %llu, the platform answered %u.", result->m_ulSteamIDLobby,
                       result->m_EChatRoomEnterResponse);
        return;
    }
    // Only a lobby already known as current or listed is entered; an unknown id is dropped without
    // a log line.
    const auto lobby = FindLobby(result->m_ulSteamIDLobby);
    if (!lobby) {
        return;
    }
    // Members are refreshed before the hook runs, so m_onLobbyEntered sees the full list.
    RefreshLobbyMembers(*lobby, result->m_ulSteamIDLobby);
    m_currentLobby = lobby;
    // The menu system would open its "Lobby" screen here after an invitation.
    m_inviteJoin = false;
    if (m_onLobbyEntered) {
        m_onLobbyEntered(m_currentLobby);
    }
}

void OnlineServiceSteam::OnLobbyListUpdated(LobbyMatchList_t* result, bool ioFailure) {
    if (ioFailure) {
        LogWarningLine("OnLobbyListUpdated failed!");
        return;
    }
    ISteamMatchmaking* matchmaking = SteamMatchmaking();
    // Rebuilt from scratch, so lobbies missing from the answer drop out of m_lobbies.
    m_lobbies.clear();
    LogLine("OnLobbyListUpdated called with %d matching lobbies", result->m_nLobbiesMatching);
    // The index is unsigned to match m_nLobbiesMatching, and is cast back for GetLobbyByIndex,
    // which takes an int.
    for (uint32 index = 0; index < result->m_nLobbiesMatching; ++index) {
        const CSteamID platformLobby = matchmaking->GetLobbyByIndex(static_cast<int>(index));
        const std::string info = matchmaking->GetLobbyData(platformLobby, "info");
        LogLine("retrieved lobby with ID:%llu!", platformLobby.ConvertToUint64());
        // Every key and value is only logged; the zero-filled buffers keep each string terminated.
        const int dataCount = matchmaking->GetLobbyDataCount(platformLobby);
        for (int dataIndex = 0; dataIndex < dataCount; ++dataIndex) {
            char key[kLobbyDataKeySize] = {};
            char value[kLobbyDataValueSize] = {};
            if (matchmaking->GetLobbyDataByIndex(platformLobby, dataIndex, key, sizeof(key), value, sizeof(value))) {
                LogLine("data[%d]: '%s' = '%s'", dataIndex, key, value);
            }
        }
        // A lobby without info is skipped; AppendLobby drops a malformed one with a warning.
        if (!info.empty()) {
            AddLobby(info);
        }
    }
    // The hook runs even when no lobby matched, with m_lobbies then empty.
    if (m_onLobbyListUpdated) {
        m_onLobbyListUpdated();
    }
}

void OnlineServiceSteam::OnLobbyChatUpdate(LobbyChatUpdate_t* update) {
    LogLine("OnLobbyChatUpdate callback hit");
    const auto lobby = FindLobby(update->m_ulSteamIDLobby);
    // Once the game has started, membership changes no longer rebuild the member list.
    if (lobby && !m_gameStarted) {
        RefreshLobbyMembers(*lobby, update->m_ulSteamIDLobby);
    }
}

void OnlineServiceSteam::OnLobbyDataUpdate(LobbyDataUpdate_t* update) {
    LogLine("OnLobbyDataUpdate callback hit");
    const auto lobby = FindLobby(update->m_ulSteamIDLobby);
    if (!lobby) {
        return;
    }
    if (!m_gameStarted) {
        RefreshLobbyMembers(*lobby, update->m_ulSteamIDLobby);
    }
    // An invitation's lobby is joined once its data has arrived; a refused join waits for the
    // next update.
    if (lobby->m_joinRequested && JoinLobby(lobby)) {
        lobby->m_joinRequested = false;
        // Marks the join as coming from an invitation; OnLobbyEntered clears it again.
        m_inviteJoin = true;
    }
}

void OnlineServiceSteam::OnLobbyChatMessage(LobbyChatMsg_t* message) {
    LogLine("OnLobbyChatMessage callback hit");
    const auto current = AsSteamLobby(m_currentLobby);
    // Messages for any lobby other than the current one are ignored.
    if (!current || current->m_lobbyId != message->m_ulSteamIDLobby) {
        return;
    }
    char text[kChatBufferSize] = {};
    CSteamID sender;
    EChatEntryType type = k_EChatEntryTypeInvalid;
    // Reads the entry by its chat id; the result is the number of bytes copied into text.
    const int length = SteamMatchmaking()->GetLobbyChatEntry(
        CSteamID(message->m_ulSteamIDLobby), static_cast<int>(message->m_iChatID), &sender, text, sizeof(text), &type);
    if (length > 0) {
        // A full buffer has no terminating zero.
        LogLine("LOBBY CHAT: %s", std::string(text, static_cast<size_t>(length)));
    }
}

void OnlineServiceSteam::OnLobbyGameCreated(LobbyGameCreated_t* created) {
    LogLine("OnLobbyGameCreated callback hit");
    // Builds a new lobby object from the platform instead of reusing the current one; when its
    // info is unreadable, the notification is ignored.
    const auto lobby = MakeLobbyFromPlatform(created->m_ulSteamIDLobby);
    if (!lobby) {
        return;
    }
    // m_ownerId now holds the game server id, which StartLobby sets to the host's own Steam id.
    lobby->m_ownerId = created->m_ulSteamIDGameServer;
    m_currentLobby = lobby;
    // Set before the hook and LeaveLobby, so any chat or data update from here on leaves the
    // members alone.
    m_gameStarted = true;
    // The menu system would show its "#StartingGame" message here.
    if (m_onGameStarting) {
        m_onGameStarting(m_currentLobby);
    }
    // Each member leaves the platform lobby once the game starts; the lobby stays current for the
    // game.
    LeaveLobby();
}

void OnlineServiceSteam::OnGameLobbyJoinRequested(GameLobbyJoinRequested_t* request) {
    // The data's arrival raises LobbyDataUpdate, and OnLobbyDataUpdate does the join there.
    SteamMatchmaking()->RequestLobbyData(request->m_steamIDLobby);
    // A lobby with only its id, made current at once so FindLobby finds it when the data update
    // arrives.
    auto lobby = std::make_shared<LobbyDataSteam>();
    lobby->m_lobbyId = request->m_steamIDLobby.ConvertToUint64();
    // Makes OnLobbyDataUpdate join this lobby rather than only refresh it.
    lobby->m_joinRequested = true;
    m_currentLobby = lobby;
}
