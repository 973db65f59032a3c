// The online service's session: start-up, the failed start, signed-out users, the command,
// process-wide pointers and players outside a lobby.
#include "OnlineTestSession.h"

#include "engine/console/Command.h"
#include "engine/console/CommandDeclarations.h"
#include "engine/console/CommandSystem.h"
#include "engine/steam/CreateOnlineService.h"
#include "engine/steam/MultiplayerIDUint64.h"
#include "platform/os/EnvironmentVariable.h"
#include "tests/support/ScratchDirectory.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace {
using OnlineServiceSteamTest = OnlineTestSession;
}  // namespace

// The item is published before the service starts, in a session of its own. The service then finds
// it among the user's authored items.
TEST_F(OnlineServiceSteamTest, StartsTheSessionAndLoadsTheUsersItems) {
    Publish(kAlice, ItemToPublish());
    OnlineServiceSteam& service = StartService();
    EXPECT_TRUE(service.m_initialised);
    ASSERT_TRUE(TickUntil([&] { return !service.GetWorkshop().m_authoredItems.empty(); }));
    EXPECT_STREQ(service.GetWorkshop().m_authoredItems[0]->m_details.m_rgchTitle, "Castle");
    EXPECT_EQ(LogText(), "");
    // A normal start must raise no message box.
    EXPECT_TRUE(m_boxes->GetRequests().empty());
}

TEST_F(OnlineServiceSteamTest, ASignedOutUserIsWarnedOnceAndTheQueriesStillGo) {
    // The admin program signs the account out before the service starts.
    ASSERT_EQ(Admin({"sign-out", std::to_string(kAlice)}), 0);
    OnlineServiceSteam& service = StartService();
    EXPECT_TRUE(service.m_initialised);
    EXPECT_EQ(LogText(), "Warning: User was not logged into steam.\n");
    ASSERT_TRUE(TickUntil([&] { return LogText().find("authored") != std::string::npos; }));
    EXPECT_EQ(CountInLog("Warning: Failed trying to load authored items, 21.\n"), 1u);
    // The sign-in warning appears only once, even though the queries still run.
    EXPECT_EQ(CountInLog("not logged"), 1u);
}

// Without SteamAppId and steam_appid.txt the session is the game's own, through SteamAppId as the
// platform's library reads it; a given app id is left as it is.
TEST_F(OnlineServiceSteamTest, WithoutAnAppIdTheSessionIsTheGamesOwn) {
    // The scratch directory is entered, so no steam_appid.txt is in the working directory.
    ScratchDirectory noAppIdFile{ScratchDirectory::Enter::Yes};
    EnvironmentVariable::Unset("SteamAppId");
    OnlineServiceSteam& service = StartService();
    EXPECT_TRUE(service.m_initialised);
    EXPECT_EQ(SteamUtils()->GetAppID(), OnlineServiceSteam::kGameAppId);
    EXPECT_EQ(EnvironmentVariable::Get("SteamAppId"), std::to_string(OnlineServiceSteam::kGameAppId));
    // The workshop is expected to stay on app 480, the sandbox's app.
    EXPECT_EQ(service.GetWorkshop().GetAppId(), 480u);
}

// The process ends at once when the Steam client cannot be reached: one box, keeping its first
// sentence and adding the platform's reason, then exit status 1.
TEST_F(OnlineServiceSteamTest, EndsTheProcessWhenSteamCannotStart) {
    // The threadsafe style re-runs the test binary for each death statement instead of forking the
    // current process with its threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* reason;  // a regular expression
    };
    const Case cases[] = {
        {"not set up", [this] { EnvironmentVariable::Set("BRIX_STEAM_DATA_DIR", WorkPath("no-client")); },
         "the local Steam client is not set up in .*no-client"},
        {"a bad app id", [] { EnvironmentVariable::Set("SteamAppId", "castle"); },
         "the app id in SteamAppId is not a positive number: \"castle\""},
        {"no account", [] { EnvironmentVariable::Set("BRIX_STEAM_ACCOUNT", "99"); }, "account 99 is not set up in "},
    };
    // The sandbox's data directory is saved so that each case can restore it before applying its
    // own arrangement.
    const std::string dataDirectory = EnvironmentVariable::GetOrEmpty("BRIX_STEAM_DATA_DIR");
    for (const Case& c : cases) {
        // Every case starts from a working setup, and its arrange step then breaks exactly one
        // thing.
        EnvironmentVariable::Set("BRIX_STEAM_DATA_DIR", dataDirectory);
        EnvironmentVariable::Set("SteamAppId", "480");
        EnvironmentVariable::Unset("BRIX_STEAM_ACCOUNT");
        c.arrange();
        // Inside the death statement, the handler prints each box as one stderr line. The regex
        // requires box 1 with the Error caption and the Ok button to be the last output. A second
        // box or the "went on" line would therefore fail, so the process must exit inside Init.
        EXPECT_EXIT(
            {
                int boxes = 0;
                m_boxes.reset();  // the box must reach the handler below, which reports it
                MessageBox::SetHandler(
                    [&](const std::string& text, const std::string& caption, MessageBoxButtons buttons) {
                        std::string line = text;
                        // Newlines become |, so a multi-line box fits on one line the regex can
                        // match; a blank line between sentences shows as ||.
                        std::replace(line.begin(), line.end(), '\n', '|');
                        std::fprintf(stderr, "box %d [%s] [%s] %s\n", ++boxes, caption.c_str(), line.c_str(),
                                     buttons == MessageBoxButtons::Ok ? "ok" : "other");
                        return MessageBoxResult::Ok;
                    });
                OnlineServiceSteam service;
                service.Init();
                std::fprintf(stderr, "went on after the box\n");
            },
            ::testing::ExitedWithCode(1),
            std::string("box 1 \\[Error\\] \\[Could not initialize steam\\.  Make sure the steam client is "
                        "running\\.\\|\\|") +
                c.reason + ".*\\] ok\n$")
            << c.name;
    }
}

TEST_F(OnlineServiceSteamTest, CreationMakesTheProcessWideServiceAndBindsTheCommand) {
    // No process-wide service may exist before creation. Afterwards, both globals point at the
    // same object.
    ASSERT_EQ(g_onlineService, nullptr);
    OnlineService* created = CreateOnlineService();
    // m_service owns the service so that TearDown would destroy it. The test resets it earlier to
    // check that the globals and the command binding are cleared.
    m_service.reset(static_cast<OnlineServiceSteam*>(created));
    EXPECT_EQ(g_onlineService, created);
    EXPECT_EQ(g_onlineServiceSteam, created);
    EXPECT_TRUE(created->m_initialised);
    EXPECT_TRUE(verifyMultiplayerAndNavTo.IsBound());

    m_service.reset();
    EXPECT_EQ(g_onlineService, nullptr);
    EXPECT_EQ(g_onlineServiceSteam, nullptr);
    EXPECT_FALSE(verifyMultiplayerAndNavTo.IsBound());
}

namespace {
// Stands in for the menu system's navigation command and records what it was asked.
struct Navigation {
    // An empty argument list is recorded as an empty screen name.
    void OnNavForward(const CommandArgs& args) { screens.push_back(args.empty() ? "" : args[0]); }
    std::vector<std::string> screens;
};
}  // namespace

TEST_F(OnlineServiceSteamTest, VerifyMultiplayerAndNavToQueuesTheNavigationEachTime) {
    Navigation navigation;
    // Its handler writes into navigation, which is declared earlier and so outlives this command.
    Command navForward("gui_navForward", "");
    navForward.SetHandler<&Navigation::OnNavForward>(&navigation);
    m_service.reset(static_cast<OnlineServiceSteam*>(CreateOnlineService()));
    EXPECT_FALSE(m_service->m_multiplayerVerified);

    // The first call marks multiplayer as verified. The navigation is deferred, not run during the
    // command.
    GetCommandSystem().ExecuteCommands("verifyMultiplayerAndNavTo LobbyList");
    EXPECT_TRUE(m_service->m_multiplayerVerified);
    EXPECT_TRUE(navigation.screens.empty());  // queued for the next tick
    GetCommandSystem().ExecuteCommands("verifyMultiplayerAndNavTo LobbyList");
    // Both queued navigations run here, in call order.
    GetCommandSystem().ExecutePendingCommands();
    EXPECT_EQ(navigation.screens, (std::vector<std::string>{"LobbyList", "LobbyList"}));

    m_log->Clear();
    // Without a screen name, only a warning is logged and nothing is queued.
    GetCommandSystem().ExecuteCommands("verifyMultiplayerAndNavTo");
    GetCommandSystem().ExecutePendingCommands();
    EXPECT_EQ(navigation.screens.size(), 2u);
    EXPECT_EQ(LogText(), "Warning: verifyMultiplayerAndNavTo needs the name of the screen to open.\n");
}

TEST_F(OnlineServiceSteamTest, NoPlayersOutsideALobby) {
    OnlineServiceSteam service;
    // Before Init, every query gives an empty answer instead of failing.
    EXPECT_EQ(service.GetLocalPlayer(), nullptr);  // not initialised
    EXPECT_EQ(service.GetDefaultLobbyName(), "");
    EXPECT_FALSE(service.RequestLobbyList());
    service.Init();
    EXPECT_EQ(service.GetLocalPlayer(), nullptr);
    EXPECT_EQ(service.FindPlayer(1), nullptr);
    EXPECT_EQ(service.GetPlayerName(MultiplayerIDUint64(1)), "");
    // After Init, the default lobby name comes from the signed-in account, even though there are
    // still no players.
    EXPECT_EQ(service.GetDefaultLobbyName(), "Alice's Lobby");
    // Leaving with no current lobby returns false.
    EXPECT_FALSE(service.LeaveLobby());
}
