// Lobbies in one process against the local Steam client: hosting, listing, chat, the game
// start, join by id, and every failure the platform can answer with.
#include "OnlineTestSession.h"

#include "engine/steam/JoinService.h"
#include "engine/steam/LobbyDataSteam.h"
#include "engine/steam/MultiplayerIDUint64.h"
#include "platform/steam/faults/SteamFaults.h"

namespace {
// This fixture starts the service in SetUp and records its callbacks: entered lobbies and starting
// lobbies in order, and a count of list updates. Tests wait on these through TickUntil.
class LobbyTest : public OnlineTestSession {
protected:
    void SetUp() override {
        OnlineTestSession::SetUp();
        StartService();
        // The callbacks capture this. OnlineTestSession::TearDown resets the service, which ends
        // them together with the fixture.
        m_service->m_onLobbyEntered = [this](const std::shared_ptr<LobbyData>& lobby) {
            m_entered.push_back(lobby);
        };
        m_service->m_onLobbyListUpdated = [this] {
            ++m_listUpdates;
        };
        m_service->m_onGameStarting = [this](const std::shared_ptr<LobbyData>& lobby) {
            m_started.push_back(lobby);
        };
    }

    // Every test hosts with these settings, which differ only in the name. levelId 77 is the value
    // the listing test reads back from the platform.
    LobbySettings Settings(const std::string& name) {
        LobbySettings settings;
        settings.name = name;
        settings.maxPlayers = 4;
        settings.levelName = "Castle";
        settings.levelId = 77;
        return settings;
    }

    // Hosts a lobby and waits until this process has entered it.
    std::shared_ptr<LobbyDataSteam> Host(const std::string& name) {
        // A timeout here is a non-fatal failure. The cast then yields null when the current lobby
        // is missing or is not a LobbyDataSteam.
        m_service->CreateLobby(Settings(name));
        EXPECT_TRUE(TickUntil([&] { return !m_entered.empty(); }));
        return std::dynamic_pointer_cast<LobbyDataSteam>(m_service->m_currentLobby);
    }

    // The signed-in account's 64-bit id, which tests compare with the owner ids read from lobbies.
    uint64 OwnId() const { return SteamUser()->GetSteamID().ConvertToUint64(); }

    std::vector<std::shared_ptr<LobbyData>> m_entered;
    std::vector<std::shared_ptr<LobbyData>> m_started;
    int m_listUpdates = 0;
};
}  // namespace

TEST_F(LobbyTest, HostsALobbyAndEntersIt) {
    auto lobby = Host("Castle run");
    ASSERT_TRUE(lobby);
    // The entered callback receives the same object the service keeps as its current lobby.
    EXPECT_EQ(m_entered.front(), m_service->m_currentLobby);
    EXPECT_NE(lobby->m_lobbyId, 0u);
    EXPECT_EQ(lobby->m_ownerId, OwnId());
    EXPECT_EQ(lobby->m_formatNumber, 1);
    ASSERT_EQ(lobby->m_members.size(), 1u);
    EXPECT_EQ(lobby->m_owner, lobby->m_members[0]);
    EXPECT_EQ(lobby->m_members[0]->m_name, "Alice");
    EXPECT_TRUE(lobby->m_members[0]->m_isOwner);
    EXPECT_EQ(m_service->GetLocalPlayer(), lobby->m_members[0]);
    EXPECT_EQ(m_service->GetPlayerName(MultiplayerIDUint64(OwnId())), "Alice");

    // The lobby's settings are published for the others.
    const CSteamID platformLobby(static_cast<uint64>(lobby->m_lobbyId));
    EXPECT_STREQ(SteamMatchmaking()->GetLobbyData(platformLobby, "name"), "Castle run");
    EXPECT_EQ(SteamMatchmaking()->GetLobbyData(platformLobby, "info"), lobby->WriteInfo());
    // Counting the exact line, trailing newline included, catches both a missing creation log and
    // a repeated one.
    EXPECT_EQ(CountInLog("created lobby with ID:" + std::to_string(lobby->m_lobbyId) + "!\n"), 1u);
    // Entering and each data change of the lobby refresh its members.
    EXPECT_GE(CountInLog("OnLobbyDataUpdate callback hit\nadding player Alice to lobby\n"), 1u);
    // When the check fails, the whole log is printed.
    EXPECT_NE(LogText().find("PLAYERS LIST: \nAlice [Owner]\n"), std::string::npos) << LogText();
    // No warning of any kind may appear during a plain host.
    EXPECT_EQ(LogText().find("Warning"), std::string::npos) << LogText();
}

TEST_F(LobbyTest, AnUnnamedLobbyIsNamedAfterItsHost) {
    auto lobby = Host("");
    ASSERT_TRUE(lobby);
    // An empty name is replaced by a default built from the signed-in account's display name.
    EXPECT_EQ(lobby->m_name, "Alice's Lobby");
}

TEST_F(LobbyTest, ListsPublicLobbiesWithInfoOnly) {
    auto lobby = Host("Listed");
    // A lobby without "info" (made by something else) is logged but not listed.
    AnswerCatcher<LobbyCreated_t> bare;
    // This lobby is created directly on the platform, bypassing the service, so it carries no
    // lobby data.
    bare.Bind(SteamMatchmaking()->CreateLobby(k_ELobbyTypePublic, 2));
    ASSERT_TRUE(TickUntil([&] { return bare.count == 1; }));

    ASSERT_TRUE(m_service->RequestLobbyList());
    // The test waits for exactly one update before reading the list.
    ASSERT_TRUE(TickUntil([&] { return m_listUpdates == 1; }));
    // Both lobbies match, as the log line below shows with 2, but only the one with info is kept.
    ASSERT_EQ(m_service->m_lobbies.size(), 1u);
    const auto listed = std::dynamic_pointer_cast<LobbyDataSteam>(m_service->m_lobbies[0]);
    ASSERT_TRUE(listed);
    EXPECT_NE(listed, lobby);  // read from the platform
    EXPECT_EQ(listed->m_name, "Listed");
    EXPECT_EQ(listed->m_lobbyId, lobby->m_lobbyId);
    EXPECT_EQ(listed->m_levelId, 77u);
    EXPECT_EQ(CountInLog("OnLobbyListUpdated called with 2 matching lobbies\n"), 1u);
    // The lobby without info is still logged as retrieved, under its platform id.
    EXPECT_EQ(CountInLog("retrieved lobby with ID:" + std::to_string(bare.record.m_ulSteamIDLobby) + "!\n"), 1u);
    // Lobby data is logged by index: 0 is 'info' and 1 is 'name' for the hosted lobby.
    EXPECT_EQ(CountInLog("data[0]: 'info' = '" + lobby->WriteInfo() + "'\n"), 1u);
    EXPECT_EQ(CountInLog("data[1]: 'name' = 'Listed'\n"), 1u);
}

TEST_F(LobbyTest, ChatsInTheCurrentLobby) {
    auto lobby = Host("Chat");
    m_service->SendChatMessage("hello there");
    // The message returns through the platform's chat callback, so the test ticks until it has
    // been logged.
    ASSERT_TRUE(TickUntil([&] { return LogText().find("LOBBY CHAT: ") != std::string::npos; }));
    EXPECT_EQ(CountInLog("sending chat message: hello there to lobby " + std::to_string(lobby->m_lobbyId) + "\n"), 1u);
    EXPECT_EQ(CountInLog("OnLobbyChatMessage callback hit\n"), 1u);
    EXPECT_EQ(CountInLog("LOBBY CHAT: hello there\n"), 1u);

    // A message the platform refuses (too long) is reported, not announced.
    m_log->Clear();
    m_service->SendChatMessage(std::string(5000, 'x'));
    EXPECT_EQ(LogText(), "Warning: Could not send chat message to lobby " + std::to_string(lobby->m_lobbyId) + ".\n");
}

TEST_F(LobbyTest, StartingTheGameTellsTheMembersAndLeaves) {
    auto lobby = Host("Start");
    // StartLobby's result only says whether the request went out. The game-starting callback
    // arrives later, during ticks.
    ASSERT_TRUE(m_service->StartLobby(lobby));
    ASSERT_TRUE(TickUntil([&] { return !m_started.empty(); }));
    const auto started = std::dynamic_pointer_cast<LobbyDataSteam>(m_started.front());
    ASSERT_TRUE(started);
    EXPECT_EQ(started, m_service->m_currentLobby);
    EXPECT_EQ(started->m_lobbyId, lobby->m_lobbyId);
    EXPECT_EQ(started->m_ownerId, OwnId());  // the game server is the host itself
    EXPECT_EQ(started->m_name, "Start");
    EXPECT_EQ(CountInLog("OnLobbyGameCreated callback hit\n"), 1u);
    // The lobby was left: it is gone from the platform.
    EXPECT_EQ(SteamMatchmaking()->GetNumLobbyMembers(CSteamID(static_cast<uint64>(lobby->m_lobbyId))), 0);
}

TEST_F(LobbyTest, HostingWhileACreationIsPendingIsRefused) {
    // The creation request never answers, so the service stays in its creating state for the rest
    // of the test.
    SteamFaults_Add(k_ESteamRequestCreateLobby, k_ESteamFaultNeverAnswer);
    m_service->CreateLobby(Settings("First"));
    m_log->Clear();
    EXPECT_FALSE(m_service->HostLobby(std::make_shared<LobbyDataSteam>(Settings("Second"))));
    EXPECT_EQ(LogText(), "Warning: Tried to create lobby \"Second\" while already trying to create lobby \"First\"!\n");

    // With no current lobby, the pending name is logged as NONE. The creation still in flight
    // blocks the new one all the same.
    m_service->m_currentLobby.reset();
    m_log->Clear();
    EXPECT_FALSE(m_service->HostLobby(std::make_shared<LobbyDataSteam>(Settings("Third"))));
    EXPECT_EQ(LogText(), "Warning: Tried to create lobby \"Third\" while already trying to create lobby \"NONE\"!\n");
    // No list request is pending, yet none is sent while a creation is.
    EXPECT_FALSE(m_service->RequestLobbyList());
}

TEST_F(LobbyTest, PlatformFailuresAreLoggedAndChangeNothing) {
    // Each case queues one fault for one request kind and then hosts. Where value is used, it is
    // the answer the platform gives.
    const struct {
        ESteamRequestKind kind;
        ESteamFault fault;
        int value;
        const char* warning;
    } cases[] = {
        {k_ESteamRequestCreateLobby, k_ESteamFaultResult, k_EResultLimitExceeded,
         "Warning: OnLobbyCreated for lobby Failing returned 25.\n"},
        {k_ESteamRequestCreateLobby, k_ESteamFaultIOFailure, 0,
         "Warning: OnLobbyCreated for lobby Failing returned 37.\n"},
        {k_ESteamRequestJoinLobby, k_ESteamFaultIOFailure, 0, "Warning: OnLobbyEntered failed!\n"},
        {k_ESteamRequestJoinLobby, k_ESteamFaultResult, k_EChatRoomEnterResponseFull, ""},
    };
    for (const auto& c : cases) {
        m_log->Clear();
        m_entered.clear();
        SteamFaults_Add(c.kind, c.fault, c.value);
        m_service->CreateLobby(Settings("Failing"));
        ASSERT_TRUE(TickUntil([&] { return LogText().find("Warning") != std::string::npos; })) << c.warning;
        // Extra ticks give a late callback time to arrive, so a wrongly entered lobby or a second
        // warning would be caught.
        Tick(50);
        // An empty warning marks the full-lobby case. That case is checked by the numeric response
        // in the log rather than by a fixed line.
        if (*c.warning) {
            EXPECT_EQ(CountInLog(c.warning), 1u) << LogText();
        } else {
            EXPECT_EQ(CountInLog("the platform answered 4.\n"), 1u) << LogText();
        }
        EXPECT_TRUE(m_entered.empty()) << c.warning;
        // Called between cases so that each case starts from the same service state.
        m_service->LeaveLobby();
    }

    m_log->Clear();
    SteamFaults_Add(k_ESteamRequestRequestLobbyList, k_ESteamFaultIOFailure);
    // The list request is still sent; only its answer fails, so no list-updated callback follows.
    ASSERT_TRUE(m_service->RequestLobbyList());
    ASSERT_TRUE(TickUntil([&] { return !LogText().empty(); }));
    EXPECT_EQ(LogText(), "Warning: OnLobbyListUpdated failed!\n");
    EXPECT_EQ(m_listUpdates, 0);
}

TEST_F(LobbyTest, JoiningWhileAJoinIsPendingIsRefused) {
    auto lobby = Host("Twice");
    // The join never answers, so the first join stays pending and the second must be refused.
    SteamFaults_Add(k_ESteamRequestJoinLobby, k_ESteamFaultNeverAnswer);
    EXPECT_TRUE(m_service->JoinLobby(lobby));
    EXPECT_FALSE(m_service->JoinLobby(lobby));
}

TEST_F(LobbyTest, JoinsALobbyRequestedById) {
    auto lobby = Host("By id");
    m_entered.clear();
    m_service->m_currentLobby.reset();
    // With the entered record cleared and no current lobby, the next entry can only come from this
    // join by id.
    GetJoinService().RequestJoin(lobby->m_lobbyId);
    EXPECT_FALSE(GetJoinService().HasPendingJoin());  // taken at once by the running service
    ASSERT_TRUE(TickUntil([&] { return !m_entered.empty(); }));
    const auto joined = std::dynamic_pointer_cast<LobbyDataSteam>(m_entered.front());
    ASSERT_TRUE(joined);
    // The joined lobby is a separate object read from the platform, not the one created by
    // hosting.
    EXPECT_NE(joined, lobby);
    EXPECT_EQ(joined->m_lobbyId, lobby->m_lobbyId);
    EXPECT_EQ(joined->m_name, "By id");
    EXPECT_EQ(joined->m_members.size(), 1u);
}

TEST_F(LobbyTest, ALobbyWithoutInfoIsNotJoinedById) {
    AnswerCatcher<LobbyCreated_t> bare;
    bare.Bind(SteamMatchmaking()->CreateLobby(k_ELobbyTypePublic, 2));
    ASSERT_TRUE(TickUntil([&] { return bare.count == 1; }));
    m_log->Clear();
    GetJoinService().RequestJoin(bare.record.m_ulSteamIDLobby);
    // A fixed number of ticks is used instead of a condition, because nothing should happen.
    Tick(50);
    EXPECT_TRUE(m_entered.empty());
    EXPECT_EQ(CountInLog("Warning: getLobbyInfo failed: no valid info string for lobby " +
                         std::to_string(bare.record.m_ulSteamIDLobby) + "\n"),
              1u);
    EXPECT_EQ(m_service->m_currentLobby, nullptr);

    // Id 0 is consumed too and leaves nothing pending.
    GetJoinService().RequestJoin(0);
    Tick(5);
    EXPECT_FALSE(GetJoinService().HasPendingJoin());
}

TEST_F(LobbyTest, AMalformedInfoTextAddsNoLobby) {
    // The whole text is rejected: no lobby is added, and one warning is the entire log.
    m_service->AddLobby("-559038737\n1\nname");
    EXPECT_TRUE(m_service->m_lobbies.empty());
    EXPECT_EQ(LogText(), "Warning: Ignoring a lobby whose info text is malformed.\n");
    // This is a round trip: text written by WriteInfo is read back by AddLobby with the name
    // intact.
    LobbyDataSteam lobby(Settings("Good"));
    m_service->AddLobby(lobby.WriteInfo());
    ASSERT_EQ(m_service->m_lobbies.size(), 1u);
    EXPECT_EQ(m_service->m_lobbies[0]->m_name, "Good");
}
