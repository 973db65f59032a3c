// Tests of the store's folders and files on POSIX systems: folders other users could tamper with,
// links inside the store, the modes of what it writes, and a change counter cut short while in use.
#include "tests/platform/steam/store/StoreTest.h"

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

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
