/*
 * Checks that WorkingDirectory::Set changes the directory WorkingDirectory::Get reports, that Set
 * fails for a missing path, and that the original directory can be restored.
 */
#include "platform/os/WorkingDirectory.h"

#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

TEST(WorkingDirectoryTest, SetsAndReadsTheCurrentDirectory) {
    const std::string original = WorkingDirectory::Get();
    ASSERT_FALSE(original.empty());
    {
        ScratchDirectory scratch;
        ASSERT_TRUE(WorkingDirectory::Set(scratch.Path()));
        // Compared as paths: Windows separates names with a backslash, the program with "/".
        EXPECT_EQ(std::filesystem::path(WorkingDirectory::Get()), std::filesystem::canonical(scratch.Path()));
        EXPECT_FALSE(WorkingDirectory::Set(scratch.Path("missing")));
        // The original directory is restored while the scratch directory still exists, before it
        // is removed at the end of the block.
        ASSERT_TRUE(WorkingDirectory::Set(original));
    }
    EXPECT_EQ(WorkingDirectory::Get(), original);
}
