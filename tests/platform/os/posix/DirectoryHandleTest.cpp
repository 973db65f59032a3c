/*
 * On POSIX, checks that OpenOrCreateChild makes a directory with mode 0700 and that calling it
 * again on an existing child keeps that child's contents.
 */
#include "platform/os/DirectoryHandle.h"

#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(DirectoryHandleTest, CreatesAChildOnlyTheUserMayEnterAndOpensAnExistingOne) {
    ScratchDirectory scratch;
    const DirectoryHandle root = DirectoryHandle::Open(scratch.Path());
    ASSERT_TRUE(root.IsOpen());
    EXPECT_TRUE(root.OpenOrCreateChild("uploads").IsOpen());
    struct stat info;
    ASSERT_EQ(stat(scratch.Path("uploads").c_str(), &info), 0);
    // Masking with 0777 keeps only the permission bits; 0700 means only the owner may read, write
    // or enter.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    scratch.WriteFile("uploads/kept.map", "x");
    EXPECT_TRUE(root.OpenOrCreateChild("uploads").IsOpen());
    EXPECT_EQ(ScratchDirectory::ReadFile(scratch.Path("uploads/kept.map")), "x");
}
