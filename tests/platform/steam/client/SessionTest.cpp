// Tests of the session: starting it, the account and app it runs as, and the simple interfaces.
#include "tests/platform/steam/client/SessionTest.h"
#include "platform/os/EnvironmentVariable.h"
#include "platform/steam/base/SteamIds.h"
#include "platform/steam/store/AccountStore.h"
#include "platform/steam/store/Store.h"
#include "tests/platform/steam/AnswerCatcher.h"
#include "tests/platform/steam/client/Unwritable.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// Accessors are null before the first start and after SteamAPI_Shutdown. The second StartSession
// must succeed, so a session can be restarted within one process.
TEST_F(SessionTest, AccessorsAreNullUntilTheSessionStartsAndAfterItEnds) {
    EXPECT_EQ(SteamUGC(), nullptr);
    EXPECT_EQ(SteamUser(), nullptr);
    ASSERT_TRUE(StartSession());
    EXPECT_NE(SteamUGC(), nullptr);
    EXPECT_NE(SteamMatchmaking(), nullptr);
    EXPECT_NE(SteamApps(), nullptr);
    SteamAPI_Shutdown();
    EXPECT_EQ(SteamUtils(), nullptr);
    EXPECT_EQ(SteamFriends(), nullptr);
    ASSERT_TRUE(StartSession());
}

// WorkPath names a folder that does not exist. The failed start must not create it either.
TEST_F(SessionTest, DoesNotStartWhenTheLocalClientIsNotSetUp) {
    const std::string empty = WorkPath("nothing-here");
    EnvironmentVariable::Set("BRIX_STEAM_DATA_DIR", empty);
    EXPECT_FALSE(StartSession());
    EXPECT_EQ(SteamUGC(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(empty));
}

// Account 2 works in other tests, so BRIX_STEAM_ACCOUNT selects an account by number. The unset-up
// number 99 and a persona name are both refused.
TEST_F(SessionTest, DoesNotStartForAnAccountThatIsNotSetUp) {
    EnvironmentVariable::Set("BRIX_STEAM_ACCOUNT", "99");
    EXPECT_FALSE(StartSession());
    EnvironmentVariable::Set("BRIX_STEAM_ACCOUNT", "Bob");
    EXPECT_FALSE(StartSession());
}

// InitEx gives the reason SteamAPI_Init prints, so a program can show it to its user.
TEST_F(SessionTest, InitExSaysWhyTheSessionDidNotStart) {
    // The empty game folder becomes the working directory, so no steam_appid.txt from elsewhere
    // can supply an app id in the "no app id" case.
    const std::string folder = WorkPath("game");
    std::filesystem::create_directories(folder);
    WorkingDirectory inGame(folder);
    const std::string store = m_dataDirectory + "/store.db";
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* reason;
    };
    const Case cases[] = {
        {"no app id", [] { EnvironmentVariable::Unset("SteamAppId"); },
         "no app id: set SteamAppId or write it into steam_appid.txt"},
        {"no account", [] { EnvironmentVariable::Set("BRIX_STEAM_ACCOUNT", "99"); }, "account 99 is not set up in "},
        {"store not writable", [&] { ASSERT_TRUE(SetUnwritable(store, true)); }, "cannot be written"},
        {"not set up", [this] { EnvironmentVariable::Set("BRIX_STEAM_DATA_DIR", WorkPath("nothing-here")); },
         "the local Steam client is not set up in "},
    };
    // The three variables are reset at the top of every pass, and the store is made writable again
    // at the end. Without this, one case's change would leak into the next.
    for (const Case& c : cases) {
        EnvironmentVariable::Set("SteamAppId", "480");
        EnvironmentVariable::Set("BRIX_STEAM_DATA_DIR", m_dataDirectory);
        EnvironmentVariable::Unset("BRIX_STEAM_ACCOUNT");
        c.arrange();
        SteamErrMsg message = "untouched";
        // The reason is also printed to stderr. Capturing it keeps it out of the test output, and
        // the captured text is discarded.
        testing::internal::CaptureStderr();
        // Every case returns the same result code, so only the text in message tells the cases
        // apart.
        EXPECT_EQ(SteamAPI_InitEx(&message), k_ESteamAPIInitResult_NoSteamClient) << c.name;
        testing::internal::GetCapturedStderr();
        EXPECT_NE(std::string(message).find(c.reason), std::string::npos) << c.name << ": " << message;
        EXPECT_EQ(SteamUGC(), nullptr) << c.name;
        SetUnwritable(store, false);
    }
    EnvironmentVariable::Set("BRIX_STEAM_DATA_DIR", m_dataDirectory);
    SteamErrMsg message = "untouched";
    EXPECT_EQ(SteamAPI_InitEx(&message), k_ESteamAPIInitResult_OK);
    // On success the message is overwritten with the empty string.
    EXPECT_STREQ(message, "");
    // A null message pointer is accepted. Calling InitEx again during a running session returns OK
    // rather than an error.
    EXPECT_EQ(SteamAPI_InitEx(nullptr), k_ESteamAPIInitResult_OK) << "a running session";
}

TEST_F(SessionTest, TakesTheAppIdFromTheEnvironmentOrFromSteamAppIdFile) {
    const std::string folder = WorkPath("game");
    std::filesystem::create_directories(folder);
    WorkingDirectory inGame(folder);
    EnvironmentVariable::Unset("SteamAppId");
    EXPECT_FALSE(StartSession()) << "no app id anywhere";

    // Each std::ofstream temporary truncates the file and closes at the end of its statement, so
    // the file is complete before StartSession reads it. Surrounding spaces and the newline are
    // accepted; a non-number is refused.
    std::ofstream(folder + "/steam_appid.txt") << "  not-a-number\n";
    EXPECT_FALSE(StartSession());
    std::ofstream(folder + "/steam_appid.txt") << "  731\n";
    ASSERT_TRUE(StartSession());
    EXPECT_EQ(SteamUtils()->GetAppID(), 731u);
    SteamAPI_Shutdown();

    // With SteamAppId set, 4000 is used although the file still holds 731, so the variable takes
    // precedence over the file.
    EnvironmentVariable::Set("SteamAppId", "4000");
    ASSERT_TRUE(StartSession());
    EXPECT_EQ(SteamUtils()->GetAppID(), 4000u);
}

// steam_appid.txt is read only when it is a regular file, and only as far as an app id can reach:
// a huge file was read whole as one word. (A FIFO, whose open would wait for a writer, is a
// POSIX test of its own.)
TEST_F(SessionTest, ReadsSteamAppIdFileOnlyAsFarAsAnAppIdReaches) {
    const std::string folder = WorkPath("game");
    std::filesystem::create_directories(folder);
    WorkingDirectory inGame(folder);
    EnvironmentVariable::Unset("SteamAppId");
    const std::string file = folder + "/steam_appid.txt";

    // A directory at the file's path is refused with a message instead of being read.
    std::filesystem::create_directory(file);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(StartSession());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("steam_appid.txt is not a readable regular file"),
              std::string::npos);
    std::filesystem::remove(file);

    std::ofstream(file, std::ios::binary) << "731";
    // 300 << 20 bytes is 300 MiB. The digits run straight into zero bytes, which do not end the
    // word, so the id is refused. The message must stay under 300 bytes, so only a short part of
    // the word is quoted.
    std::filesystem::resize_file(file, 300 << 20);  // the id runs on into 300 MB of zero bytes
    testing::internal::CaptureStderr();
    EXPECT_FALSE(StartSession());
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("is not a positive number: \"731???"), std::string::npos) << message.substr(0, 200);
    EXPECT_LT(message.size(), 300u);

    // std::ofstream truncates before the resize. Here a space ends the word before the zero bytes
    // begin, and the leading CR LF and spaces are skipped, so 731 is read.
    std::ofstream(file, std::ios::binary) << "\r\n  731 \r\n";
    std::filesystem::resize_file(file, 300 << 20);
    ASSERT_TRUE(StartSession());
    EXPECT_EQ(SteamUtils()->GetAppID(), 731u);
}

TEST_F(SessionTest, ReportsTheAccountItRunsAs) {
    // Account 2 is the one stored as k_bob. A friend id with no account (77) and a default
    // CSteamID both give "[unknown]". The overlay calls at the end have nothing to check and only
    // must not fail.
    EnvironmentVariable::Set("BRIX_STEAM_ACCOUNT", "2");
    ASSERT_TRUE(StartSession());
    EXPECT_TRUE(SteamUser()->BLoggedOn());
    const CSteamID me = SteamUser()->GetSteamID();
    EXPECT_EQ(me.GetAccountID(), k_bob);
    EXPECT_TRUE(me.BIndividualAccount());
    EXPECT_STREQ(SteamFriends()->GetPersonaName(), "Bob");
    EXPECT_STREQ(SteamFriends()->GetFriendPersonaName(steamlocal::UserSteamId(k_alice)), "Alice");
    EXPECT_STREQ(SteamFriends()->GetFriendPersonaName(steamlocal::UserSteamId(77)), "[unknown]");
    EXPECT_STREQ(SteamFriends()->GetFriendPersonaName(CSteamID()), "[unknown]");
    EXPECT_STREQ(SteamApps()->GetCurrentGameLanguage(), "english");
    SteamUtils()->SetOverlayNotificationPosition(k_EPositionTopRight);
    SteamFriends()->ActivateGameOverlay("LobbyInvite");
}

TEST_F(SessionTest, SignedOutAccountStartsButEveryRequestAnswersNotLoggedOn) {
    {
        steamlocal::Store store;
        ASSERT_TRUE(store.Open(m_dataDirectory, false));
        ASSERT_TRUE(steamlocal::AccountStore(store).SetSignedIn(k_alice, false));
    }
    ASSERT_TRUE(StartSession());
    EXPECT_FALSE(SteamUser()->BLoggedOn());
    EXPECT_EQ(SteamUser()->GetSteamID().GetAccountID(), k_alice);

    // All five requests are made before a single Pump, and each is answered in that one run.
    // LobbyMatchList_t has no result field, so the list answer reports an I/O failure instead of
    // k_EResultNotLoggedOn.
    AnswerCatcher<CreateItemResult_t> created;
    created.Bind(SteamUGC()->CreateItem(k_app, k_EWorkshopFileTypeCommunity));
    AnswerCatcher<SteamUGCQueryCompleted_t> queried;
    queried.Bind(SteamUGC()->SendQueryUGCRequest(
        SteamUGC()->CreateQueryUserUGCRequest(k_alice, k_EUserUGCList_Published, k_EUGCMatchingUGCType_Items,
                                              k_EUserUGCListSortOrder_TitleAsc, k_app, k_app, 1)));
    AnswerCatcher<SteamUGCRequestUGCDetailsResult_t> details;
    // An id above 2^32, the range the item ids in these tests start from.
    details.Bind(SteamUGC()->RequestUGCDetails(4294967297ull, 60));
    AnswerCatcher<LobbyCreated_t> lobby;
    lobby.Bind(SteamMatchmaking()->CreateLobby(k_ELobbyTypePublic, 4));
    AnswerCatcher<LobbyMatchList_t> list;
    list.Bind(SteamMatchmaking()->RequestLobbyList());
    Pump(1);
    EXPECT_EQ(created.record.m_eResult, k_EResultNotLoggedOn);
    EXPECT_EQ(queried.record.m_eResult, k_EResultNotLoggedOn);
    EXPECT_EQ(details.record.m_details.m_eResult, k_EResultNotLoggedOn);
    EXPECT_EQ(lobby.record.m_eResult, k_EResultNotLoggedOn);
    EXPECT_EQ(list.count, 1);
    EXPECT_TRUE(list.ioFailure);
    EXPECT_EQ(SteamUGC()->GetNumSubscribedItems(), 0u);

    {
        steamlocal::Store store;
        ASSERT_TRUE(store.Open(m_dataDirectory, false));
        ASSERT_TRUE(steamlocal::AccountStore(store).SetSignedIn(k_alice, true));
    }
    EXPECT_TRUE(PumpUntil([] { return SteamUser()->BLoggedOn(); })) << "signing in reaches a running process";
}

}  // namespace
