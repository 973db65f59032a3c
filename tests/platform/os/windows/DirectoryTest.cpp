/*
 * Checks that Directory::CreatePrivate makes a folder whose access list lets only the current user
 * in, as OnlyTheUserMayUse judges it.
 */
#include "platform/os/Directory.h"

#include "tests/platform/os/windows/PrivateAccess.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

TEST(DirectoryTest, CreatesPrivateDirectoriesOnlyTheUserMayEnter) {
    ScratchDirectory scratch;
    ASSERT_TRUE(Directory::CreatePrivate(scratch.Path("private")));
    EXPECT_TRUE(OnlyTheUserMayUse(scratch.Path("private")));
}
