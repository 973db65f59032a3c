/*
 * Tests writing a buffer to a file whole and reading it back, as a byte vector or as text. A
 * failed write returns false and a failed read gives an empty result. Through the ResourceFile
 * slot table it also checks that every read, failed or not, closes the handle it opened.
 */
#include "engine/base/WholeFile.h"

#include "engine/base/ResourceFile.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

namespace {
std::string AsString(const std::vector<char>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}
}  // namespace

TEST(WholeFileTest, WritesAndReadsBytesUnchanged) {
    ScratchDirectory scratch;
    // The explicit length keeps the embedded NUL: 10 bytes up to it, the NUL, "nul" and 0xFF make
    // 15.
    const std::string bytes("line\r\nwith\0nul\xFF", 15);
    const std::string path = scratch.Path("data.bin");
    ASSERT_TRUE(WriteWholeFile(path, bytes.data(), bytes.size()));
    EXPECT_EQ(AsString(ReadWholeFile(path)), bytes);
    EXPECT_EQ(ReadWholeFileText(path), bytes);

    // The second, shorter write replaces the file rather than overwriting its start.
    ASSERT_TRUE(WriteWholeFile(path, "short", 5));
    EXPECT_EQ(AsString(ReadWholeFile(path)), "short");
}

TEST(WholeFileTest, UnreadableFilesGiveAnEmptyResultAndReleaseTheirHandle) {
    ScratchDirectory scratch;
    EXPECT_TRUE(ReadWholeFile(scratch.Path("missing")).empty());
    EXPECT_TRUE(ReadWholeFile(scratch.Path()).empty());
    // An empty file and a failed read give the same empty result.
    EXPECT_TRUE(ReadWholeFile(scratch.WriteFile("empty", "")).empty());
    EXPECT_TRUE(ReadWholeFileText(scratch.Path("missing")).empty());

    // Every read gave its slot back, so the next file gets the first slot again.
    const int handle = OpenResourceFile(scratch.WriteFile("a", "x"));
    EXPECT_EQ(handle, kResourceFileSlotCount - 1);
    CloseResourceFile(handle);
}

TEST(WholeFileTest, AFailedWriteLeavesTheOldFile) {
    ScratchDirectory scratch;
    // The parent folder does not exist.
    EXPECT_FALSE(WriteWholeFile(scratch.Path("missing/data.txt"), "x", 1));
    const std::string path = scratch.WriteFile("data.txt", "old");
    // A path below a regular file cannot be created.
    EXPECT_FALSE(WriteWholeFile(path + "/below", "x", 1));
    EXPECT_EQ(ScratchDirectory::ReadFile(path), "old");
}
