/*
 * POSIX cases for FileCopy::CopyReplacingTarget. A source under /proc reports size 0 but still has
 * contents to copy. A symbolic link at the target is replaced instead of written through. Three
 * kinds of failure each leave the target untouched and set LastError's text.
 */
#include "platform/os/FileCopy.h"

#include "platform/os/LastError.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

// A file on another file system whose size reads as 0, as under /proc: the kernel cannot copy it
// for us, so the copy must read it.
TEST(FileCopyTest, CopiesAFileThatReportsNoSize) {
    ScratchDirectory scratch;
    // /proc/version is expected to exist and be readable on the machine running the test.
    ASSERT_TRUE(FileCopy::CopyReplacingTarget("/proc/version", scratch.Path("version.txt")));
    EXPECT_FALSE(ScratchDirectory::ReadFile(scratch.Path("version.txt")).empty());
    EXPECT_EQ(ScratchDirectory::ReadFile(scratch.Path("version.txt")), ScratchDirectory::ReadFile("/proc/version"));
}

TEST(FileCopyTest, ReplacesALinkAtTheTargetWithoutWritingThroughIt) {
    ScratchDirectory scratch;
    const std::string source = scratch.WriteFile("new.map", "new");
    const std::string elsewhere = scratch.WriteFile("elsewhere.txt", "keep");
    std::filesystem::create_symlink(elsewhere, scratch.Path("target.map"));
    ASSERT_TRUE(FileCopy::CopyReplacingTarget(source, scratch.Path("target.map")));
    // The target becomes a regular file in place of the link.
    EXPECT_FALSE(std::filesystem::is_symlink(scratch.Path("target.map")));
    EXPECT_EQ(ScratchDirectory::ReadFile(scratch.Path("target.map")), "new");
    // The file the link pointed to still holds its old contents.
    EXPECT_EQ(ScratchDirectory::ReadFile(elsewhere), "keep");
}

TEST(FileCopyTest, FailsWithoutTouchingTheTarget) {
    ScratchDirectory scratch;
    const std::string target = scratch.WriteFile("target.map", "old");
    std::filesystem::create_directory(scratch.Path("folder"));
    struct Case {
        std::string source;
        std::string target;
        std::string error;
    };
    // In each row the source or the target is wrong, and the row gives the LastError text expected
    // after the failure.
    const Case cases[] = {
        {scratch.Path("missing.map"), target, "( 2 ) No such file or directory"},
        {scratch.Path("folder"), target, "( 21 ) Is a directory"},
        {target, scratch.Path("no/such/dir/x.map"), "( 2 ) No such file or directory"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(FileCopy::CopyReplacingTarget(c.source, c.target)) << c.source;
        // GetText describes the errno left by the failed copy, in the form "( code ) text".
        EXPECT_EQ(LastError::GetText(), c.error) << c.source;
        EXPECT_EQ(ScratchDirectory::ReadFile(target), "old");
    }
    // Only target.map and folder remain, so no failed copy left a partial file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 2);
}
