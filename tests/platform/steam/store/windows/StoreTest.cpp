// Tests of the store's folders on Windows, where access lists stand for the POSIX modes: a folder
// other users can write into is refused, and what the store makes lets no other user in.
#include "tests/platform/steam/store/StoreTest.h"
#include "platform/steam/store/PrivateFolder.h"
#include "tests/platform/steam/store/windows/AccessList.h"

#include <filesystem>

namespace {

TEST_F(StoreTest, RefusesADataDirectoryOtherUsersCanWrite) {
    ASSERT_TRUE(StartSession());
    SteamAPI_Shutdown();
    const std::string items = m_dataDirectory + "/items";
    ASSERT_TRUE(steamlocal::PrivateFolder::MakeWithParents(items));
    ASSERT_TRUE(LetEveryoneWrite(items));
    EXPECT_NE(FailedStart().find("/items can be written by other users ("), std::string::npos);

    ASSERT_TRUE(LetEveryoneWrite(m_dataDirectory));
    EXPECT_NE(FailedStart().find(m_dataDirectory + " can be written by other users ("), std::string::npos);
    EXPECT_NE(Admin({"info"}), 0);
}

TEST_F(StoreTest, WhatTheStoreWritesIsPrivateToTheUser) {
    PublishedFileId_t id = 0;
    const std::string content = PublishedContent(id);
    for (const std::string& folder : {m_dataDirectory + "/items", m_dataDirectory + "/staging",
                                      std::filesystem::path(content).parent_path().string(), content})
        EXPECT_TRUE(steamlocal::PrivateFolder::Check(folder)) << folder;
}

}  // namespace
