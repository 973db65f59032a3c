// Tests of the store's private folders on Windows, where the access list stands for the mode bits:
// what is made lets in no other user, and a folder another user may write into is refused.
#include "platform/steam/store/PrivateFolder.h"
#include "tests/platform/steam/store/windows/AccessList.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using steamlocal::PrivateFolder;

class PrivateFolderTest : public ::testing::Test {
protected:
    // Checks `path` expecting a refusal; returns what was reported.
    static std::string Refusal(const std::string& path) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(PrivateFolder::Check(path));
        return testing::internal::GetCapturedStderr();
    }

    ScratchDirectory m_scratch;
};

TEST_F(PrivateFolderTest, WhatIsMadeIsPrivateAndPassesItsCheck) {
    const std::string root = m_scratch.Path() + "/store";
    ASSERT_TRUE(PrivateFolder::MakeWithParents(root + "/a/b"));
    ASSERT_TRUE(PrivateFolder::Make(root, "items/1/2"));
    for (const char* folder : {"", "/a", "/a/b", "/items", "/items/1", "/items/1/2"})
        EXPECT_TRUE(PrivateFolder::Check(root + folder)) << folder;
}

TEST_F(PrivateFolderTest, RefusesAFolderOtherUsersCanWrite) {
    const std::string root = m_scratch.Path() + "/store";
    ASSERT_TRUE(PrivateFolder::MakeWithParents(root));
    ASSERT_TRUE(LetEveryoneWrite(root));
    const std::string message = Refusal(root);
    EXPECT_NE(message.find(root + " can be written by other users ("), std::string::npos) << message;
    EXPECT_NE(message.find("icacls"), std::string::npos) << message;
}

TEST_F(PrivateFolderTest, RefusesAFileInPlaceOfAFolder) {
    const std::string file = m_scratch.Path() + "/items";
    std::ofstream(file, std::ios::binary) << "not a folder";
    EXPECT_NE(Refusal(file).find("is not a folder (a link or a file)"), std::string::npos);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(PrivateFolder::Make(m_scratch.Path(), "items"));
    testing::internal::GetCapturedStderr();
}

}  // namespace
