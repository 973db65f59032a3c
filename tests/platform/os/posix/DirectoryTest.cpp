/*
 * On POSIX, checks that Directory::CreatePrivate makes a directory whose permission bits are
 * exactly 0700.
 */
#include "platform/os/Directory.h"

#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(DirectoryTest, CreatesPrivateDirectoriesWithMode0700) {
    ScratchDirectory scratch;
    ASSERT_TRUE(Directory::CreatePrivate(scratch.Path("private")));
    struct stat info;
    ASSERT_EQ(stat(scratch.Path("private").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}
