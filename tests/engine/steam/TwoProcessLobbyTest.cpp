// Lobbies between two processes on one machine: the peer hosts; this process lists, joins,
// chats and sees the game start; invitations; and two members who share a name.
#include "OnlineTestSession.h"
#include "platform/steam/base/SteamIds.h"
#include "tests/support/ChildProcess.h"

#include "engine/steam/JoinService.h"
#include "engine/steam/LobbyDataSteam.h"

#include <cstdlib>

namespace {
class TwoProcessLobbyTest : public OnlineTestSession {
protected:
    // Starts the service before the callbacks are set. The callbacks then record each entered
    // lobby, each list update and each starting game for the tests to wait on.
    void SetUp() override {
        OnlineTestSession::SetUp();
        StartService();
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

    // Starts the peer as Bob and waits until it hosts its lobby; returns the lobby's id.
    uint64 StartHostingPeer() {
        // The peer runs as kBob and shares this sandbox's data directory, so both processes use
        // one local platform state. It also gets the app id.
        const ChildProcess::Variables bob{{"BRIX_STEAM_ACCOUNT", std::to_string(kBob)},
                                          {"BRIX_STEAM_DATA_DIR", m_sandbox.GetDataDirectory()},
                                          {"SteamAppId", std::to_string(kApp)}};
        // While this test waits on the peer, its own service keeps ticking.
        m_peer = std::make_unique<ChildProcess>(std::vector<std::string>{TESSEL_LOBBY_PEER_PATH}, bob,
                                                [this] { m_service->Tick(); });
        // WaitForLine returns the text after "HOSTING ", parsed as a decimal id. If nothing
        // numeric follows, strtoull gives 0, which the tests assert against.
        return std::strtoull(m_peer->WaitForLine("HOSTING ").c_str(), nullptr, 10);
    }

    // Converts an account to its 64-bit user id, the form in which owner ids are compared.
    static uint64 IdOf(AccountID_t account) { return steamlocal::UserSteamId(account).ConvertToUint64(); }

    std::unique_ptr<ChildProcess> m_peer;
    std::vector<std::shared_ptr<LobbyData>> m_entered;
    std::vector<std::shared_ptr<LobbyData>> m_started;
    int m_listUpdates = 0;
};
}  // namespace

TEST_F(TwoProcessLobbyTest, ListsJoinsChatsAndSeesTheGameStart) {
    const uint64 lobbyId = StartHostingPeer();
    ASSERT_NE(lobbyId, 0u) << m_peer->GetOutput();

    // true means the request was sent, and its answer raises one list update.
    ASSERT_TRUE(m_service->RequestLobbyList());
    ASSERT_TRUE(TickUntil([&] { return m_listUpdates == 1; }));
    ASSERT_EQ(m_service->m_lobbies.size(), 1u);
    const auto listed = std::dynamic_pointer_cast<LobbyDataSteam>(m_service->m_lobbies[0]);
    EXPECT_EQ(listed->m_lobbyId, lobbyId);
    EXPECT_EQ(listed->m_name, "Bob's Lobby");
    EXPECT_EQ(listed->GetOwnerID(), IdOf(kBob));

    ASSERT_TRUE(m_service->JoinLobby(listed));
    ASSERT_TRUE(TickUntil([&] { return !m_entered.empty(); }));
    EXPECT_EQ(m_service->m_currentLobby, listed);
    // Two members are expected: the host and the local account.
    ASSERT_EQ(listed->m_members.size(), 2u);
    ASSERT_TRUE(listed->m_owner);
    EXPECT_EQ(listed->m_owner->m_name, "Bob");
    ASSERT_TRUE(m_service->GetLocalPlayer());
    EXPECT_EQ(m_service->GetLocalPlayer()->m_name, "Alice");
    EXPECT_FALSE(m_service->GetLocalPlayer()->m_isOwner);
    // WaitForLine returns what follows the searched text on the peer's line.
    EXPECT_EQ(m_peer->WaitForLine("adding player Alice"), " to lobby");

    // The peer holds still once its game starts, so that it is still a member here.
    m_service->SendChatMessage("start the game");
    // The peer is expected to start its game on this chat message, and the started lobby comes to
    // this process's callback.
    ASSERT_TRUE(TickUntil([&] { return !m_started.empty(); })) << m_peer->GetOutput();
    const auto started = std::dynamic_pointer_cast<LobbyDataSteam>(m_started.front());
    EXPECT_EQ(started->m_lobbyId, lobbyId);
    EXPECT_EQ(started->GetOwnerID(), IdOf(kBob));  // the host's game server
    EXPECT_EQ(started->m_members.size(), 2u);
    // The peer stops itself once the game starts. It is then resumed and must exit with 0.
    ASSERT_TRUE(m_peer->WaitUntilStopped()) << m_peer->GetOutput();
    m_peer->Resume();
    EXPECT_EQ(m_peer->Wait(), 0);
    // The peer's lines end in "\r\n" on Windows, where its standard output is in text mode.
    EXPECT_NE(m_peer->GetOutput().find("LOBBY CHAT: start the game"), std::string::npos) << m_peer->GetOutput();
    EXPECT_NE(m_peer->GetOutput().find("GAME STARTING"), std::string::npos);
    // The local log holds the chat line exactly once.
    EXPECT_EQ(CountInLog("LOBBY CHAT: start the game\n"), 1u);
    EXPECT_NE(m_peer->GetOutput().find("OnLobbyChatUpdate callback hit"), std::string::npos);
    EXPECT_EQ(LogText().find("Warning"), std::string::npos) << LogText();
}

TEST_F(TwoProcessLobbyTest, AcceptsAnInvitation) {
    const uint64 lobbyId = StartHostingPeer();
    ASSERT_NE(lobbyId, 0u);
    // An invitation sent for kAlice makes this service join the lobby without listing it first.
    ASSERT_EQ(Admin({"invite", std::to_string(kAlice), std::to_string(lobbyId)}), 0);
    ASSERT_TRUE(TickUntil([&] { return !m_entered.empty(); }));
    const auto joined = std::dynamic_pointer_cast<LobbyDataSteam>(m_service->m_currentLobby);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->m_lobbyId, lobbyId);
    EXPECT_EQ(joined->m_name, "Bob's Lobby");
    // The pending join flag is cleared once the lobby has been entered.
    EXPECT_FALSE(joined->m_joinRequested);
    EXPECT_EQ(joined->m_members.size(), 2u);
    EXPECT_GE(CountInLog("OnLobbyDataUpdate callback hit\n"), 1u);
}

TEST_F(TwoProcessLobbyTest, OfTwoMembersWithOneNameOnlyTheFirstIsListed) {
    // Gives kBob the same name as the local account before the peer starts.
    ASSERT_EQ(Admin({"setup-account", std::to_string(kBob), "Alice"}), 0);
    const uint64 lobbyId = StartHostingPeer();
    ASSERT_NE(lobbyId, 0u);
    m_log->Clear();
    // Joins by id through the join service, without a lobby list.
    GetJoinService().RequestJoin(lobbyId);
    ASSERT_TRUE(TickUntil([&] { return !m_entered.empty(); }));
    const auto& members = m_service->m_currentLobby->m_members;
    // Only one member is listed, and the local account is not among them.
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0], m_service->FindPlayer(IdOf(kBob)));  // the host joined first
    EXPECT_TRUE(members[0]->m_isOwner);
    EXPECT_EQ(m_service->GetLocalPlayer(), nullptr);
    // The log shows one player added and a player list holding the single owner.
    EXPECT_NE(LogText().find("adding player Alice to lobby\nPLAYERS LIST: \nAlice [Owner]\n"), std::string::npos)
        << LogText();
}
