// Tests of lobbies within one process: creation, data, members, chat, listing, the game start.
#include "platform/os/EnvironmentVariable.h"
#include "platform/steam/base/SteamIds.h"
#include "tests/platform/steam/AnswerCatcher.h"
#include "tests/platform/steam/NotificationCatcher.h"
#include "tests/platform/steam/SteamTestSession.h"

#include <cstring>

namespace {

// Starts a session per test and wraps the two asynchronous lobby requests into helpers that wait
// with PumpUntil.
class MatchmakingTest : public SteamTestSession {
protected:
    void SetUp() override {
        SteamTestSession::SetUp();
        ASSERT_TRUE(StartSession());
    }

    // The wait is checked with EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in
    // a function that returns a value. The optional result pointer lets a test see refusals such
    // as k_EResultInvalidParam; in that case the returned id is whatever the answer carried.
    CSteamID CreateLobby(ELobbyType type, int maxMembers, EResult* result = nullptr) {
        AnswerCatcher<LobbyCreated_t> created;
        created.Bind(SteamMatchmaking()->CreateLobby(type, maxMembers));
        EXPECT_TRUE(PumpUntil([&] { return created.count == 1; }));
        if (result != nullptr)
            *result = created.record.m_eResult;
        return CSteamID(created.record.m_ulSteamIDLobby);
    }

    // Reads the m_nLobbiesMatching ids by index. The extra check that the first index past the end
    // gives an invalid id pins the list to the length the answer reported.
    std::vector<CSteamID> ListLobbies() {
        AnswerCatcher<LobbyMatchList_t> list;
        list.Bind(SteamMatchmaking()->RequestLobbyList());
        EXPECT_TRUE(PumpUntil([&] { return list.count == 1; }));
        std::vector<CSteamID> lobbies;
        for (uint32 i = 0; i < list.record.m_nLobbiesMatching; ++i)
            lobbies.push_back(SteamMatchmaking()->GetLobbyByIndex(static_cast<int>(i)));
        EXPECT_FALSE(SteamMatchmaking()->GetLobbyByIndex(static_cast<int>(list.record.m_nLobbiesMatching)).IsValid());
        return lobbies;
    }
};

// The creator is owner and sole member, so index 1 is past the end. Joining a lobby one is already
// in still answers success, and when the last member leaves, the lobby has no owner.
TEST_F(MatchmakingTest, CreatorOwnsTheLobbyAndIsItsMember) {
    const CSteamID lobby = CreateLobby(k_ELobbyTypePublic, 4);
    ASSERT_TRUE(lobby.IsLobby());
    EXPECT_EQ(SteamMatchmaking()->GetLobbyOwner(lobby), SteamUser()->GetSteamID());
    ASSERT_EQ(SteamMatchmaking()->GetNumLobbyMembers(lobby), 1);
    EXPECT_EQ(SteamMatchmaking()->GetLobbyMemberByIndex(lobby, 0), SteamUser()->GetSteamID());
    EXPECT_FALSE(SteamMatchmaking()->GetLobbyMemberByIndex(lobby, 1).IsValid());

    AnswerCatcher<LobbyEnter_t> entered;
    entered.Bind(SteamMatchmaking()->JoinLobby(lobby));
    ASSERT_TRUE(PumpUntil([&] { return entered.count == 1; }));
    EXPECT_EQ(entered.record.m_EChatRoomEnterResponse, static_cast<uint32>(k_EChatRoomEnterResponseSuccess));
    EXPECT_EQ(entered.record.m_ulSteamIDLobby, lobby.ConvertToUint64());
    EXPECT_EQ(SteamMatchmaking()->GetNumLobbyMembers(lobby), 1) << "joining again changes nothing";

    SteamMatchmaking()->LeaveLobby(lobby);
    EXPECT_EQ(SteamMatchmaking()->GetNumLobbyMembers(lobby), 0);
    EXPECT_FALSE(SteamMatchmaking()->GetLobbyOwner(lobby).IsValid()) << "an empty lobby is gone";
}

TEST_F(MatchmakingTest, RefusesBadMemberLimitsAndUnknownLobbies) {
    EResult result = k_EResultOK;
    CreateLobby(k_ELobbyTypePublic, 0, &result);
    EXPECT_EQ(result, k_EResultInvalidParam);
    CreateLobby(k_ELobbyTypePublic, 251, &result);
    EXPECT_EQ(result, k_EResultInvalidParam);
    // A user id passed where a lobby id belongs is answered as a lobby that does not exist and is
    // refused by RequestLobbyData. Reading data from lobby 4242, never created, gives the empty
    // string rather than null.
    AnswerCatcher<LobbyEnter_t> entered;
    entered.Bind(SteamMatchmaking()->JoinLobby(steamlocal::UserSteamId(k_bob)));
    ASSERT_TRUE(PumpUntil([&] { return entered.count == 1; }));
    EXPECT_EQ(entered.record.m_EChatRoomEnterResponse, static_cast<uint32>(k_EChatRoomEnterResponseDoesntExist));
    EXPECT_FALSE(SteamMatchmaking()->RequestLobbyData(steamlocal::UserSteamId(k_bob)));
    EXPECT_STREQ(SteamMatchmaking()->GetLobbyData(steamlocal::LobbySteamId(4242), "info"), "");
}

TEST_F(MatchmakingTest, LobbyDataIsSetByTheOwnerAndReadBackCutToTheBuffers) {
    const CSteamID lobby = CreateLobby(k_ELobbyTypePublic, 4);
    NotificationCatcher<LobbyDataUpdate_t> updates;
    ASSERT_TRUE(SteamMatchmaking()->SetLobbyData(lobby, "name", "Alice's Lobby"));
    ASSERT_TRUE(SteamMatchmaking()->SetLobbyData(lobby, "info", "-559038737\n1\nAlice's Lobby"));
    // An empty key, a 256-character key and a lobby this user is not in are each refused. None of
    // them adds to the count of 2 checked below.
    EXPECT_FALSE(SteamMatchmaking()->SetLobbyData(lobby, "", "no key"));
    EXPECT_FALSE(SteamMatchmaking()->SetLobbyData(lobby, std::string(256, 'k').c_str(), "key too long"));
    EXPECT_FALSE(SteamMatchmaking()->SetLobbyData(steamlocal::LobbySteamId(4242), "name", "not a member"));

    // name is held across a second GetLobbyData call to check that a later read does not overwrite
    // text already returned.
    const char* name = SteamMatchmaking()->GetLobbyData(lobby, "name");
    EXPECT_STREQ(name, "Alice's Lobby");
    EXPECT_STREQ(SteamMatchmaking()->GetLobbyData(lobby, "info"), "-559038737\n1\nAlice's Lobby");
    EXPECT_STREQ(name, "Alice's Lobby") << "an earlier text stays valid";
    EXPECT_STREQ(SteamMatchmaking()->GetLobbyData(lobby, "missing"), "");
    ASSERT_EQ(SteamMatchmaking()->GetLobbyDataCount(lobby), 2);

    // Both sizes include the terminator. The 4-character key "info" fills its 5 bytes exactly, and
    // the value is cut to its first 7 characters. Index 0 is "info" although "name" was set first,
    // so entries come back ordered by key; index 2 is past the end.
    char key[5];
    char value[8];
    ASSERT_TRUE(SteamMatchmaking()->GetLobbyDataByIndex(lobby, 0, key, sizeof key, value, sizeof value));
    EXPECT_STREQ(key, "info");
    EXPECT_STREQ(value, "-559038");
    ASSERT_TRUE(SteamMatchmaking()->GetLobbyDataByIndex(lobby, 1, key, sizeof key, value, sizeof value));
    EXPECT_STREQ(key, "name");
    EXPECT_FALSE(SteamMatchmaking()->GetLobbyDataByIndex(lobby, 2, key, sizeof key, value, sizeof value));

    // Each successful SetLobbyData yields one update, and only two succeeded. The member field of
    // the update carries the lobby's own id.
    ASSERT_TRUE(PumpUntil([&] { return updates.records.size() == 2; }));
    EXPECT_EQ(updates.records[0].m_ulSteamIDLobby, lobby.ConvertToUint64());
    EXPECT_EQ(updates.records[0].m_ulSteamIDMember, lobby.ConvertToUint64());
}

TEST_F(MatchmakingTest, ChatMessagesReachTheSenderAndAreReadBackByChatId) {
    const CSteamID lobby = CreateLobby(k_ELobbyTypePublic, 4);
    NotificationCatcher<LobbyChatMsg_t> messages;
    const std::string text = "hello lobby";
    // The sender receives its own message as a notification. Lengths 0 and 4097 are refused, and
    // neither is delivered, since the wait expects exactly one record.
    ASSERT_TRUE(SteamMatchmaking()->SendLobbyChatMsg(lobby, text.data(), static_cast<int>(text.size())));
    EXPECT_FALSE(SteamMatchmaking()->SendLobbyChatMsg(lobby, text.data(), 0));
    EXPECT_FALSE(SteamMatchmaking()->SendLobbyChatMsg(lobby, std::string(4097, 'x').data(), 4097));
    ASSERT_TRUE(PumpUntil([&] { return messages.records.size() == 1; }));
    const LobbyChatMsg_t message = messages.records[0];
    EXPECT_EQ(message.m_ulSteamIDUser, SteamUser()->GetSteamID().ConvertToUint64());

    char buffer[4096] = {};
    CSteamID sender;
    EChatEntryType type = k_EChatEntryTypeInvalid;
    // The message is rebuilt from the returned byte count, because the call is not relied on to
    // terminate the text.
    const int length = SteamMatchmaking()->GetLobbyChatEntry(lobby, static_cast<int>(message.m_iChatID), &sender,
                                                             buffer, sizeof buffer, &type);
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(length)), text);
    EXPECT_EQ(sender, SteamUser()->GetSteamID());
    EXPECT_EQ(type, k_EChatEntryTypeChatMsg);
    // Id 5 is expected to have no entry, so 0 bytes come back. With a 5-byte buffer, the 11-byte
    // message returns 5, so the copy fills the whole buffer and leaves no byte for a terminator.
    EXPECT_EQ(SteamMatchmaking()->GetLobbyChatEntry(lobby, 5, nullptr, buffer, 4, nullptr), 0);
    EXPECT_EQ(
        SteamMatchmaking()->GetLobbyChatEntry(lobby, static_cast<int>(message.m_iChatID), nullptr, buffer, 5, nullptr),
        5);
}

// The private and invisible lobbies are left out. The expected order puts the later public lobby
// first.
TEST_F(MatchmakingTest, ListShowsPublicLobbiesOfThisAppOnly) {
    const CSteamID open = CreateLobby(k_ELobbyTypePublic, 4);
    CreateLobby(k_ELobbyTypePrivate, 4);
    CreateLobby(k_ELobbyTypeInvisible, 4);
    const CSteamID newer = CreateLobby(k_ELobbyTypePublic, 8);
    EXPECT_EQ(ListLobbies(), (std::vector<CSteamID>{newer, open}));

    // After shutdown no session remains in the lobbies this process created. The new session runs
    // as app 999, and its list must be empty.
    SteamAPI_Shutdown();
    EnvironmentVariable::Set("SteamAppId", "999");
    ASSERT_TRUE(StartSession());
    EXPECT_TRUE(ListLobbies().empty()) << "another app, and the lobbies' only member has left";
}

TEST_F(MatchmakingTest, StartingTheGameTellsTheMembers) {
    const CSteamID lobby = CreateLobby(k_ELobbyTypePublic, 4);
    NotificationCatcher<LobbyGameCreated_t> started;
    SteamMatchmaking()->SetLobbyGameServer(lobby, 0, 0, SteamUser()->GetSteamID());
    ASSERT_TRUE(PumpUntil([&] { return started.records.size() == 1; }));
    EXPECT_EQ(started.records[0].m_ulSteamIDLobby, lobby.ConvertToUint64());
    EXPECT_EQ(started.records[0].m_ulSteamIDGameServer, SteamUser()->GetSteamID().ConvertToUint64());
}

}  // namespace
