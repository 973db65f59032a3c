/*
 * Tests FileCopy::CopyReplacingTarget on Windows. Each failing copy must report its own system
 * error through LastError and leave the existing target's bytes as they were. A copy cancelled
 * partway must also fail, keep the target and leave no extra file behind.
 */
#include "platform/os/FileCopy.h"

#include "platform/os/LastError.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

TEST(FileCopyTest, FailsWithoutTouchingTheTarget) {
    ScratchDirectory scratch;
    const std::string target = scratch.WriteFile("target.map", "old");
    std::filesystem::create_directory(scratch.Path("folder"));
    struct Case {
        std::string source;
        std::string target;
        int error;
    };
    // Each case fails for a different reason: the source is missing, the source is a folder, or
    // the target's parent folders do not exist.
    const Case cases[] = {
        {scratch.Path("missing.map"), target, ERROR_FILE_NOT_FOUND},
        {scratch.Path("folder"), target, 336},  // ERROR_DIRECTORY_NOT_SUPPORTED
        {target, scratch.Path("no/such/dir/x.map"), ERROR_PATH_NOT_FOUND},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(FileCopy::CopyReplacingTarget(c.source, c.target)) << c.source;
        EXPECT_EQ(LastError::GetCode(), c.error) << c.source;
        EXPECT_EQ(ScratchDirectory::ReadFile(target), "old");
    }
    // Only target.map and the folder remain, so no failed attempt left a partial or temporary file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 2);
}

TEST(FileCopyTest, ACancelledCopyFailsAndLeavesTheTargetAlone) {
    ScratchDirectory scratch;
    const std::string source = scratch.WriteFile("big.map", std::string(3 * 1024 * 1024, 'x'));
    const std::string target = scratch.WriteFile("target.map", "old");
    std::atomic<std::uint64_t> done{0};
    // The cancel flag is set before the call starts, so the copy must stop early in the 3 MiB
    // source.
    const std::atomic<bool> cancel{true};
    EXPECT_FALSE(FileCopy::CopyReplacingTarget(source, target, {&done, &cancel}));
    EXPECT_EQ(LastError::GetCode(), ERROR_CANCELLED);
    EXPECT_GT(done.load(), 0u) << "the first chunk is counted before the cancel is seen";
    EXPECT_LT(done.load(), 3u * 1024 * 1024);
    EXPECT_EQ(ScratchDirectory::ReadFile(target), "old");
    EXPECT_EQ(scratch.ListNames(), (std::vector<std::string>{"big.map", "target.map"}));
}
