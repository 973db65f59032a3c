// Tests of brix-steam, the admin program: accounts, item listing, export, reset, default set-up.
#include "platform/os/EnvironmentVariable.h"
#include "platform/steam/admin/SteamAdmin.h"
#include "tests/platform/steam/SteamTestSession.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class AdminTest : public SteamTestSession {
protected:
    int Admin(const std::vector<std::string>& words) {
        m_output.str("");
        return steamlocal::SteamAdmin(m_output).Run(words);
    }

    std::string Output() const { return m_output.str(); }

    std::ostringstream m_output;
};

TEST_F(AdminTest, SetsUpAccountsAndSignsThemInAndOut) {
    EXPECT_EQ(Admin({"setup-account", "42", "Carol"}), 0);
    EXPECT_EQ(Admin({"sign-out", "42"}), 0);
    EXPECT_EQ(Admin({"set-language", "42", "german"}), 0);
    EXPECT_EQ(Admin({"accounts"}), 0);
    EXPECT_NE(Output().find("42  \"Carol\"  signed out  language german"), std::string::npos) << Output();
    EXPECT_NE(Output().find("1  \"Alice\"  signed in  language english  (default)"), std::string::npos) << Output();

    EXPECT_EQ(Admin({"sign-out", "43"}), 1) << "no such account";
    EXPECT_EQ(Admin({"setup-account", "0", "Nobody"}), 2);
    EXPECT_EQ(Admin({"setup-account", "42"}), 2);
    EXPECT_EQ(Admin({"explode"}), 2);
    EXPECT_EQ(Admin({"set-default", "42"}), 0);

    ASSERT_TRUE(StartSession());
    EXPECT_STREQ(SteamFriends()->GetPersonaName(), "Carol");
    EXPECT_FALSE(SteamUser()->BLoggedOn());
    EXPECT_STREQ(SteamApps()->GetCurrentGameLanguage(), "german");
    EXPECT_EQ(Admin({"sign-in"}), 0) << "the default account";
    EXPECT_TRUE(PumpUntil([] { return SteamUser()->BLoggedOn(); }));
}

TEST_F(AdminTest, ListsItemsWithVersionsAndExportsAVersionsContent) {
    ASSERT_TRUE(StartSession());
    const PublishedFileId_t id = CreateItem();
    ASSERT_EQ(Submit(id), k_EResultOK);
    Submission second;
    second.title = "Castle Reborn";
    second.changeNote = "Added a moat.";
    second.content = WorkPath("second");
    MakeFile("second/moat.map", 77);
    ASSERT_EQ(Submit(id, second), k_EResultOK);

    ASSERT_EQ(Admin({"items", std::to_string(k_app)}), 0);
    const std::string listing = Output();
    EXPECT_NE(listing.find("item " + std::to_string(id) + "  \"Castle Reborn\"  owner 1 \"Alice\"  public"),
              std::string::npos)
        << listing;
    EXPECT_NE(listing.find("change note: \"Initial creation update.\""), std::string::npos) << listing;
    EXPECT_NE(listing.find("change note: \"Added a moat.\""), std::string::npos) << listing;
    EXPECT_NE(listing.find("version 2"), std::string::npos) << listing;

    ASSERT_EQ(Admin({"export", std::to_string(id), WorkPath("out1"), "--version", "1"}), 0);
    EXPECT_TRUE(fs::exists(WorkPath("out1/level.map")));
    ASSERT_EQ(Admin({"export", std::to_string(id), WorkPath("out2")}), 0);
    EXPECT_TRUE(fs::exists(WorkPath("out2/moat.map")));
    EXPECT_FALSE(fs::exists(WorkPath("out2/level.map")));
    EXPECT_EQ(Admin({"export", std::to_string(id), WorkPath("out2")}), 1) << "never into an existing folder";
    EXPECT_EQ(Admin({"export", std::to_string(id), WorkPath("out3"), "--version", "3"}), 1);
    EXPECT_EQ(Admin({"export", "12345", WorkPath("out4")}), 1);
    EXPECT_EQ(Admin({"items", "999"}), 0);
    EXPECT_NE(Output().find("has no items"), std::string::npos);
}

TEST_F(AdminTest, ResetNeedsConfirmationAndRemovesOnlyTheStore) {
    const std::string keep = m_dataDirectory + "/notes.txt";
    std::ofstream(keep) << "mine";
    EXPECT_EQ(Admin({"reset"}), 1);
    EXPECT_TRUE(fs::exists(m_dataDirectory + "/store.db"));
    EXPECT_EQ(Admin({"reset", "--yes"}), 0);
    EXPECT_FALSE(fs::exists(m_dataDirectory + "/store.db"));
    EXPECT_TRUE(fs::exists(keep));
    EXPECT_FALSE(StartSession()) << "no account any more";
}

TEST_F(AdminTest, EnsureDefaultSetsUpAnAccountAndAppIdOnlyWhenMissing) {
    const std::string fresh = WorkPath("fresh-data");
    const std::string game = WorkPath("game");
    fs::create_directories(game);
    const fs::path previous = fs::current_path();
    fs::current_path(game);
    EnvironmentVariable::Unset("SteamAppId");
    EXPECT_EQ(Admin({"--data-dir", fresh, "ensure-default", "--persona", "Dana"}), 0);
    EXPECT_NE(Output().find("set up default account 1 \"Dana\""), std::string::npos) << Output();
    std::string appId;
    std::ifstream(game + "/steam_appid.txt") >> appId;
    EXPECT_EQ(appId, "480");

    std::ofstream(game + "/steam_appid.txt") << "731\n";
    EXPECT_EQ(Admin({"--data-dir", fresh, "ensure-default", "--app-id", "5"}), 0);
    EXPECT_NE(Output().find("default account: 1"), std::string::npos) << Output();
    std::ifstream(game + "/steam_appid.txt") >> appId;
    EXPECT_EQ(appId, "731") << "an existing app id is kept";

    EnvironmentVariable::Set("BRIX_STEAM_DATA_DIR", fresh);
    EXPECT_TRUE(StartSession());
    EXPECT_EQ(SteamUtils()->GetAppID(), 731u);
    EXPECT_STREQ(SteamFriends()->GetPersonaName(), "Dana");
    fs::current_path(previous);
}

}  // namespace
