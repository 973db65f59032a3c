// Tests with a second process on the same store: items and lobbies seen across processes,
// a process that vanishes, and crashes between the writes of a submission or an install.
#include "platform/os/EnvironmentVariable.h"
#include "platform/steam/admin/SteamAdmin.h"
#include "platform/steam/base/SteamIds.h"
#include "platform/steam/store/Store.h"
#include "platform/steam/store/WorkshopStore.h"
#include "tests/platform/steam/AnswerCatcher.h"
#include "tests/platform/steam/NotificationCatcher.h"
#include "tests/platform/steam/SteamTestSession.h"
#include "tests/support/ChildProcess.h"

#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Starts a session per test. The helpers run SteamTestPeer as a second process against the same
// data directory and read its answers from the lines it prints.
class TwoProcessTest : public SteamTestSession {
protected:
    void SetUp() override {
        SteamTestSession::SetUp();
        ASSERT_TRUE(StartSession());
    }

    // SteamTestPeer with these arguments; while the test waits on it, this process runs its
    // callbacks, so that both make progress.
    static ChildProcess StartPeer(const std::vector<std::string>& arguments, const ChildProcess::Variables& variables) {
        std::vector<std::string> command{STEAM_TEST_PEER_PATH};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return ChildProcess(command, variables, SteamAPI_RunCallbacks);
    }

    // The peer runs as Bob on the same store.
    ChildProcess::Variables Bob(const std::string& crashPoint = std::string(),
                                const std::string& pausePoint = std::string()) const {
        // Account 2, the same data directory and the same app id make the peer share this
        // process's store. The crash and pause points are added only when given, so an empty
        // string means none.
        ChildProcess::Variables variables{{"BRIX_STEAM_ACCOUNT", "2"},
                                          {"BRIX_STEAM_DATA_DIR", m_dataDirectory},
                                          {"SteamAppId", std::to_string(k_app)}};
        if (!crashPoint.empty())
            variables.emplace_back("BRIX_STEAM_CRASH_POINT", crashPoint);
        if (!pausePoint.empty())
            variables.emplace_back("BRIX_STEAM_PAUSE_POINT", pausePoint);
        return variables;
    }

    // Runs the rest of the test as Bob, the peer's account.
    void BecomeBob() {
        // The variable is set before the restart, so the new session runs as account 2, the peer's
        // account. Tests that let the peer submit to items this process creates need this.
        EnvironmentVariable::Set("BRIX_STEAM_ACCOUNT", "2");
        SteamAPI_Shutdown();
        ASSERT_TRUE(StartSession());
    }

    // The error_code overload makes a missing folder yield an empty list instead of throwing. The
    // names come in no particular order.
    std::vector<std::string> Folder(const std::string& relative) const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(m_dataDirectory + "/" + relative, error))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // Items and versions as the store records them, and what the version folders hold.
    std::vector<steamlocal::VersionRecord> Versions(PublishedFileId_t id) {
        // A fresh Store opened on each call reads the records as they are now, including any the
        // peer committed.
        steamlocal::Store store;
        EXPECT_TRUE(store.Open(m_dataDirectory, false));
        return steamlocal::WorkshopStore(store).Versions(id);
    }

    // The peer publishes a 500-byte preview and a folder holding one 40-byte file. Its id is
    // parsed from the text after "item "; strtoull gives 0 if there is none, and callers check for
    // that.
    PublishedFileId_t PublishAsBob(const std::string& title, int visibility) {
        const std::string preview = MakeFile("bob-" + title + ".png", 500);
        MakeFile("bob-" + title + "/level.map", 40);
        ChildProcess peer =
            StartPeer({"publish", title, std::to_string(visibility), preview, WorkPath("bob-" + title)}, Bob());
        const std::string id = peer.WaitForLine("item ");
        EXPECT_EQ(peer.Wait(), 0);
        return std::strtoull(id.c_str(), nullptr, 10);
    }
};

// Only the public item is returned by the query of k_bob's published items. Details for the
// private one answer k_EResultFileNotFound, as for an item that does not exist. The public item
// belongs to account 2, so Submit from this process is refused with k_EResultAccessDenied.
TEST_F(TwoProcessTest, ItemsPublishedByAnotherProcessAreSeenAsTheirVisibilityAllows) {
    const PublishedFileId_t open = PublishAsBob("Bridge", k_ERemoteStoragePublishedFileVisibilityPublic);
    const PublishedFileId_t hidden = PublishAsBob("Secret", k_ERemoteStoragePublishedFileVisibilityPrivate);
    ASSERT_NE(open, 0u);
    ASSERT_NE(hidden, 0u);

    AnswerCatcher<SteamUGCQueryCompleted_t> completed;
    const UGCQueryHandle_t query =
        SteamUGC()->CreateQueryUserUGCRequest(k_bob, k_EUserUGCList_Published, k_EUGCMatchingUGCType_Items,
                                              k_EUserUGCListSortOrder_TitleAsc, k_app, k_app, 1);
    completed.Bind(SteamUGC()->SendQueryUGCRequest(query));
    ASSERT_TRUE(PumpUntil([&] { return completed.count == 1; }));
    ASSERT_EQ(completed.record.m_unNumResultsReturned, 1u);
    SteamUGCDetails_t details{};
    ASSERT_TRUE(SteamUGC()->GetQueryUGCResult(query, 0, &details));
    EXPECT_EQ(details.m_nPublishedFileId, open);
    EXPECT_STREQ(details.m_rgchTitle, "Bridge");

    AnswerCatcher<SteamUGCRequestUGCDetailsResult_t> secret;
    secret.Bind(SteamUGC()->RequestUGCDetails(hidden, 60));
    ASSERT_TRUE(PumpUntil([&] { return secret.count == 1; }));
    EXPECT_EQ(secret.record.m_details.m_eResult, k_EResultFileNotFound);
    EXPECT_EQ(Submit(open), k_EResultAccessDenied);
}

TEST_F(TwoProcessTest, TwoProcessesMeetInALobby) {
    AnswerCatcher<LobbyCreated_t> created;
    created.Bind(SteamMatchmaking()->CreateLobby(k_ELobbyTypePublic, 4));
    ASSERT_TRUE(PumpUntil([&] { return created.count == 1; }));
    const CSteamID lobby(created.record.m_ulSteamIDLobby);
    // The data is set before the peer starts, and the peer must read it back after entering.
    ASSERT_TRUE(SteamMatchmaking()->SetLobbyData(lobby, "info", "the settings"));
    NotificationCatcher<LobbyChatUpdate_t> memberChanges;
    NotificationCatcher<LobbyChatMsg_t> messages;

    ChildProcess peer = StartPeer({"join", std::to_string(lobby.ConvertToUint64())}, Bob());
    EXPECT_EQ(peer.WaitForLine("entered "), std::to_string(k_EChatRoomEnterResponseSuccess));
    EXPECT_EQ(peer.WaitForLine("info "), "the settings");
    // The member change and the peer's message may arrive in different runs, so the wait requires
    // both before either is read.
    ASSERT_TRUE(PumpUntil([&] { return !memberChanges.records.empty() && !messages.records.empty(); }));
    EXPECT_EQ(memberChanges.records[0].m_ulSteamIDUserChanged, steamlocal::UserSteamId(k_bob).ConvertToUint64());
    EXPECT_EQ(memberChanges.records[0].m_rgfChatMemberStateChange,
              static_cast<uint32>(k_EChatMemberStateChangeEntered));
    ASSERT_EQ(SteamMatchmaking()->GetNumLobbyMembers(lobby), 2);
    // Index 1 is the peer, so members are listed in the order they joined.
    EXPECT_EQ(SteamMatchmaking()->GetLobbyMemberByIndex(lobby, 1), steamlocal::UserSteamId(k_bob));
    EXPECT_STREQ(SteamFriends()->GetFriendPersonaName(SteamMatchmaking()->GetLobbyMemberByIndex(lobby, 1)), "Bob");

    char text[64] = {};
    const int length = SteamMatchmaking()->GetLobbyChatEntry(lobby, static_cast<int>(messages.records[0].m_iChatID),
                                                             nullptr, text, sizeof text, nullptr);
    EXPECT_EQ(std::string(text, static_cast<std::size_t>(length)), "hi from peer");

    // Starting the game makes the peer print the server id and exit 0. Its departure arrives as a
    // second member change marked as left, which brings the count back to 1.
    SteamMatchmaking()->SetLobbyGameServer(lobby, 0, 0, SteamUser()->GetSteamID());
    EXPECT_EQ(peer.WaitForLine("game "), std::to_string(SteamUser()->GetSteamID().ConvertToUint64()));
    EXPECT_EQ(peer.Wait(), 0);
    ASSERT_TRUE(PumpUntil([&] { return memberChanges.records.size() == 2; }));
    EXPECT_EQ(memberChanges.records[1].m_rgfChatMemberStateChange, static_cast<uint32>(k_EChatMemberStateChangeLeft));
    EXPECT_EQ(SteamMatchmaking()->GetNumLobbyMembers(lobby), 1);
}

TEST_F(TwoProcessTest, AMemberWhoseProcessVanishedIsRemovedAsDisconnected) {
    AnswerCatcher<LobbyCreated_t> created;
    // A limit of 2 means the peer fills the lobby.
    created.Bind(SteamMatchmaking()->CreateLobby(k_ELobbyTypePublic, 2));
    ASSERT_TRUE(PumpUntil([&] { return created.count == 1; }));
    const CSteamID lobby(created.record.m_ulSteamIDLobby);
    NotificationCatcher<LobbyChatUpdate_t> memberChanges;
    {
        // The peer enters and exits without leaving, so its membership stays recorded.
        ChildProcess peer = StartPeer({"join-and-vanish", std::to_string(lobby.ConvertToUint64())}, Bob());
        EXPECT_EQ(peer.WaitForLine("entered "), std::to_string(k_EChatRoomEnterResponseSuccess));
        EXPECT_EQ(peer.Wait(), 0);
    }
    EXPECT_EQ(SteamMatchmaking()->GetNumLobbyMembers(lobby), 2) << "nobody has looked yet";
    AnswerCatcher<LobbyMatchList_t> list;
    // The lobby list request is what finds the vanished member. The wait needs both its answer and
    // a second member change, which is marked as disconnected.
    list.Bind(SteamMatchmaking()->RequestLobbyList());
    ASSERT_TRUE(PumpUntil([&] { return list.count == 1 && memberChanges.records.size() == 2; }));
    EXPECT_EQ(memberChanges.records[1].m_rgfChatMemberStateChange,
              static_cast<uint32>(k_EChatMemberStateChangeDisconnected));
    EXPECT_EQ(SteamMatchmaking()->GetNumLobbyMembers(lobby), 1);
}

// The item is created and submitted by this process. The peer prints "ready" with nothing after it
// once it waits. SteamAdmin subscribes account 2 from outside any session, and the peer must
// receive the install and print the item's id.
TEST_F(TwoProcessTest, InstallNotificationsReachTheSubscribersRunningProcess) {
    const PublishedFileId_t id = CreateItem();
    ASSERT_EQ(Submit(id), k_EResultOK);
    ChildProcess peer = StartPeer({"wait-install"}, Bob());
    ASSERT_EQ(peer.WaitForLine("ready"), "");
    std::ostringstream output;
    ASSERT_EQ(steamlocal::SteamAdmin(output).Run({"subscribe", "2", std::to_string(id)}), 0);
    EXPECT_EQ(peer.WaitForLine("installed "), std::to_string(id));
    EXPECT_EQ(peer.Wait(), 0);
}

// A crash at each point between the writes of a submission leaves the item at its last complete
// version; what the crashed writer left is removed by the next session, and the item can be
// updated again.
class SubmissionCrashTest : public TwoProcessTest, public ::testing::WithParamInterface<const char*> {};

// The first submission is run as the peer's own account, so both processes write to one item. The
// crashed peer must exit with 70. The store still lists one version at the old content folder. The
// crash leaves one extra folder: in staging after the copy, or in items/<id> after the move.
// Either way, the live version's folder makes the total 2.
TEST_P(SubmissionCrashTest, LeavesTheStoreConsistent) {
    BecomeBob();
    const PublishedFileId_t id = CreateItem();
    ASSERT_EQ(Submit(id), k_EResultOK);
    const std::vector<steamlocal::VersionRecord> before = Versions(id);
    ASSERT_EQ(before.size(), 1u);

    MakeFile("crash-content/new.map", 5000);
    const std::string preview = MakeFile("crash.png", 300);
    {
        ChildProcess peer =
            StartPeer({"submit", std::to_string(id), preview, WorkPath("crash-content")}, Bob(GetParam()));
        EXPECT_EQ(peer.Wait(), 70) << "the peer crashed at " << GetParam();
    }
    const std::vector<steamlocal::VersionRecord> after = Versions(id);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].contentDir, before[0].contentDir);
    EXPECT_TRUE(fs::exists(m_dataDirectory + "/" + before[0].contentDir + "/level.map"));
    EXPECT_EQ(Folder("staging").size() + Folder("items/" + std::to_string(id)).size(), 2u) << "the crash left a folder";

    // Restarting the session removes the leftover folder. A content-only submission then succeeds
    // and adds the second version.
    SteamAPI_Shutdown();
    ASSERT_TRUE(StartSession());
    EXPECT_TRUE(Folder("staging").empty());
    EXPECT_EQ(Folder("items/" + std::to_string(id)).size(), 1u);
    Submission again;
    again.content = WorkPath("crash-content");
    ASSERT_EQ(Submit(id, again), k_EResultOK);
    EXPECT_EQ(Versions(id).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Points, SubmissionCrashTest, ::testing::Values("submission-copied", "submission-moved"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Names the two instances AfterCopy and AfterMove instead of by
                             // index.
                             return std::string(info.param) == "submission-copied" ? "AfterCopy" : "AfterMove";
                         });

// Two submissions to one item overlap: the peer's, which sets only the fields its case names,
// stops just before it commits while this process submits other fields. The peer's later commit
// keeps what this process changed: a field a submission leaves unset is the item's at commit.
struct Overlap {
    const char* name;
    bool peerSetsContent;  // else the peer sets only the preview, and this process the content
};

// Lets gtest print the parameter by its name in test names and failure messages.
void PrintTo(const Overlap& overlap, std::ostream* out) {
    *out << overlap.name;
}

class OverlappingSubmissionTest : public TwoProcessTest, public ::testing::WithParamInterface<Overlap> {};

TEST_P(OverlappingSubmissionTest, KeepsTheFieldsTheOtherSubmissionChanged) {
    // The peer pauses at "submission-moved", just before its commit. WaitUntilStopped holds this
    // process until then, so this process's submission lands in between. "-" tells the peer to
    // leave that field unset.
    BecomeBob();
    const PublishedFileId_t id = CreateItem();
    ASSERT_EQ(Submit(id), k_EResultOK);
    const std::string peerContent = WorkPath("peer-content");
    MakeFile("peer-content/peer.map", 700);
    const std::string peerPreview = MakeFile("peer.png", 600);
    ChildProcess peer = StartPeer({"submit", std::to_string(id), GetParam().peerSetsContent ? "-" : peerPreview,
                                   GetParam().peerSetsContent ? peerContent : "-"},
                                  Bob("", "submission-moved"));
    ASSERT_TRUE(peer.WaitUntilStopped());

    MakeFile("own-content/own.map", 900);
    const UGCUpdateHandle_t update = SteamUGC()->StartItemUpdate(k_app, id);
    // This process changes only what the peer leaves unset: the title and description when the
    // peer sets the content, and the content when the peer sets only the preview.
    if (GetParam().peerSetsContent) {
        SteamUGC()->SetItemTitle(update, "Tower");
        SteamUGC()->SetItemDescription(update, "A tower by the sea.");
    } else {
        SteamUGC()->SetItemContent(update, WorkPath("own-content").c_str());
    }
    AnswerCatcher<SubmitItemUpdateResult_t> submitted;
    submitted.Bind(SteamUGC()->SubmitItemUpdate(update, "meanwhile"));
    ASSERT_TRUE(PumpUntil([&] { return submitted.count == 1; }));
    ASSERT_EQ(submitted.record.m_eResult, k_EResultOK);
    peer.Resume();
    EXPECT_EQ(peer.WaitForLine("result "), std::to_string(k_EResultOK));
    EXPECT_EQ(peer.Wait(), 0);

    // Three versions result: the first submission, this process's, and the peer's last. The change
    // note shows that the last version is the peer's.
    const std::vector<steamlocal::VersionRecord> versions = Versions(id);
    ASSERT_EQ(versions.size(), 3u);
    const steamlocal::VersionRecord& last = versions.back();
    EXPECT_EQ(last.changeNote, "peer update");
    if (GetParam().peerSetsContent) {
        EXPECT_EQ(last.title, "Tower");
        EXPECT_EQ(last.description, "A tower by the sea.");
        EXPECT_TRUE(fs::exists(m_dataDirectory + "/" + last.contentDir + "/peer.map"));
    } else {
        EXPECT_TRUE(fs::exists(m_dataDirectory + "/" + last.contentDir + "/own.map")) << "the content was reverted";
        EXPECT_EQ(last.contentSize, 900u);
        EXPECT_EQ(last.previewSize, 600u);
        EXPECT_EQ(last.title, "Castle");
    }
}

// Each instance is named by its Overlap::name.
INSTANTIATE_TEST_SUITE_P(Fields, OverlappingSubmissionTest,
                         ::testing::Values(Overlap{"ContentAgainstTitle", true},
                                           Overlap{"PreviewAgainstContent", false}),
                         [](const ::testing::TestParamInfo<Overlap>& info) { return std::string(info.param.name); });

}  // namespace
