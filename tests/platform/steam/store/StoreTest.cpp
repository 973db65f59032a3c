// Tests of the store on disk: databases it must not take for its own, folders other users could
// tamper with, the privacy of what it writes, and a change counter cut short while in use.
#include "platform/steam/admin/SteamAdmin.h"
#include "platform/steam/store/Store.h"
#include "platform/steam/store/WorkshopStore.h"
#include "tests/platform/steam/SteamTestSession.h"

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class StoreTest : public SteamTestSession {
protected:
    // An item with one submitted version; returns the folder of its stored content.
    std::string PublishedContent(PublishedFileId_t& id) {
        EXPECT_TRUE(StartSession());
        id = CreateItem();
        EXPECT_EQ(Submit(id), k_EResultOK);
        steamlocal::Store store;
        EXPECT_TRUE(store.Open(m_dataDirectory, false));
        const std::optional<steamlocal::ItemRecord> item = steamlocal::WorkshopStore(store).Find(id);
        SteamAPI_Shutdown();
        return item ? store.PathOf(item->contentDir) : std::string();
    }

    // Starts a session expecting it to fail; returns what it reported.
    std::string FailedStart() {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(StartSession());
        return testing::internal::GetCapturedStderr();
    }

    int Admin(const std::vector<std::string>& words) {
        std::ostringstream output;
        testing::internal::CaptureStderr();
        const int status = steamlocal::SteamAdmin(output).Run(words);
        testing::internal::GetCapturedStderr();
        return status;
    }

    static mode_t ModeOf(const std::string& path) {
        struct stat info {};
        EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    }
};

struct Damage {
    const char* name;
    std::function<void(const std::string& database)> apply;
    const char* says;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// A store.db that exists but cannot be read as the store's stops every start with a message that
// names it; it is never taken for a new store, so stored content is never removed as leftovers.
class BrokenDatabaseTest : public StoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(BrokenDatabaseTest, IsReportedByNameAndNothingStoredIsRemoved) {
    PublishedFileId_t id = 0;
    const std::string content = PublishedContent(id);
    ASSERT_TRUE(fs::exists(content + "/level.map"));
    const std::string database = m_dataDirectory + "/store.db";
    ASSERT_FALSE(fs::exists(database + "-wal")) << "every connection is closed";
    GetParam().apply(database);

    const std::string message = FailedStart();
    EXPECT_NE(message.find(database), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
    EXPECT_EQ(message.find("no account is set up"), std::string::npos) << message;
    EXPECT_NE(Admin({"setup-account", "1", "Alice"}), 0);
    FailedStart();
    EXPECT_TRUE(fs::exists(content + "/level.map"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenDatabaseTest,
    ::testing::Values(Damage{"Empty", [](const std::string& database) { ASSERT_EQ(truncate(database.c_str(), 0), 0); },
                             "is not the local Steam client's store"},
                      Damage{"NotADatabase",
                             [](const std::string& database) {
                                 std::ofstream(database, std::ios::trunc) << std::string(8192, 'x');
                             },
                             "is damaged"},
                      Damage{"DamagedPages",
                             [](const std::string& database) {
                                 std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
                                 const auto size = static_cast<std::size_t>(fs::file_size(database));
                                 file.seekp(4096);
                                 file << std::string(size - 4096, '\xA5');
                             },
                             "is damaged"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(StoreTest, RefusesADataDirectoryOtherUsersCanWrite) {
    ASSERT_EQ(chmod(m_dataDirectory.c_str(), 0777), 0);
    EXPECT_NE(FailedStart().find(m_dataDirectory + " can be written by other users (mode 0777)"), std::string::npos);
    EXPECT_NE(Admin({"info"}), 0);
    ASSERT_EQ(chmod(m_dataDirectory.c_str(), 0755), 0);
    ASSERT_TRUE(StartSession());
    SteamAPI_Shutdown();

    fs::create_directories(m_dataDirectory + "/items");
    ASSERT_EQ(chmod((m_dataDirectory + "/items").c_str(), 0775), 0);
    EXPECT_NE(FailedStart().find("/items can be written by other users"), std::string::npos);
}

// Another user's folder linked in as an item's folder never receives the item's content, and
// what it holds is never removed as a leftover.
TEST_F(StoreTest, NeverFollowsALinkInsideTheStore) {
    PublishedFileId_t id = 0;
    PublishedContent(id);
    const std::string itemFolder = m_dataDirectory + "/items/" + std::to_string(id);
    const std::string theirs = WorkPath("theirs");
    fs::create_directories(theirs + "/12345-1-1");
    fs::rename(itemFolder, WorkPath("moved-away"));
    fs::create_directory_symlink(theirs, itemFolder);

    ASSERT_TRUE(StartSession());
    EXPECT_TRUE(fs::exists(theirs + "/12345-1-1")) << "a link's target was cleaned up as leftovers";
    testing::internal::CaptureStderr();
    EXPECT_NE(Submit(id), k_EResultOK);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("is not a folder (a link or a file)"), std::string::npos);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(theirs))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"12345-1-1"});
}

TEST_F(StoreTest, WhatTheStoreWritesIsPrivateToTheUser) {
    PublishedFileId_t id = 0;
    const std::string content = PublishedContent(id);
    EXPECT_EQ(ModeOf(m_dataDirectory + "/store.db"), 0600u);
    EXPECT_EQ(ModeOf(m_dataDirectory + "/changes"), 0600u);
    EXPECT_EQ(ModeOf(m_dataDirectory + "/items"), 0700u);
    EXPECT_EQ(ModeOf(m_dataDirectory + "/staging"), 0700u);
    EXPECT_EQ(ModeOf(fs::path(content).parent_path().string()), 0700u);
    EXPECT_EQ(ModeOf(content), 0700u);
    EXPECT_EQ(ModeOf(content + "/level.map") & 077, 0u);
}

// The counter is a mapped file: touched after something cut it short, it used to end the process
// with SIGBUS. The session goes on, asking the database instead, and says the store was damaged.
TEST_F(StoreTest, SurvivesTheChangeCounterBeingCutShort) {
    ASSERT_TRUE(StartSession());
    ASSERT_EQ(truncate((m_dataDirectory + "/changes").c_str(), 0), 0);
    testing::internal::CaptureStderr();
    Pump(3);
    const PublishedFileId_t id = CreateItem();
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(id, 0u);
    EXPECT_NE(message.find("/changes was cut short while in use"), std::string::npos) << message;
    EXPECT_EQ(Submit(id), k_EResultOK);
    SteamAPI_Shutdown();
    ASSERT_TRUE(StartSession()) << "opening the store again mends the counter";
}

}  // namespace
