/*
 * Checks that FileCopy::CopyReplacingTarget copies the source byte for byte. It also checks that
 * the copy replaces an existing target even when that target is read-only.
 */
#include "platform/os/FileCopy.h"

#include "platform/os/FileAttributes.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

TEST(FileCopyTest, CopiesTheBytesToANewFile) {
    ScratchDirectory scratch;
    // The explicit length 10 keeps the embedded null character and the CR LF, which text-mode
    // handling or a C string would lose.
    const std::string bytes("map\r\n\0data", 10);
    const std::string source = scratch.WriteFile("level.map", bytes);
    ASSERT_TRUE(FileCopy::CopyReplacingTarget(source, scratch.Path("copy.map")));
    EXPECT_EQ(ScratchDirectory::ReadFile(scratch.Path("copy.map")), bytes);
}

TEST(FileCopyTest, ReplacesAReadOnlyTarget) {
    ScratchDirectory scratch;
    const std::string source = scratch.WriteFile("new.map", "new");
    // The old contents are longer, so reading back exactly "new" shows that nothing of the old
    // tail remains.
    const std::string target = scratch.WriteFile("old.map", "old and longer");
    FileAttributes::SetReadOnly(target);
    ASSERT_TRUE(FileCopy::CopyReplacingTarget(source, target));
    EXPECT_EQ(ScratchDirectory::ReadFile(target), "new");
}
