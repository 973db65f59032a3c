/*
 * Tests FileWriter::ReplaceContents when it creates, shrinks and empties a file, and when the
 * directory is missing. It also tests FileWriter::RemoveInterruptedWrites, which deletes leftover
 * write files belonging to one target.
 */
#include "platform/os/FileWriter.h"

#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

namespace {
// Passes the string's bytes and length, so an empty string writes zero bytes.
bool Write(const std::string& path, const std::string& contents) {
    return FileWriter::ReplaceContents(path, contents.data(), contents.size());
}
}  // namespace

TEST(FileWriterTest, CreatesAndReplacesFilesByteForByte) {
    ScratchDirectory scratch;
    const std::string path = scratch.Path("data.txt");
    ASSERT_TRUE(Write(path, "first line\r\nsecond"));
    EXPECT_EQ(ScratchDirectory::ReadFile(path), "first line\r\nsecond");
    ASSERT_TRUE(Write(path, "short"));
    EXPECT_EQ(ScratchDirectory::ReadFile(path), "short");
    ASSERT_TRUE(Write(path, ""));
    EXPECT_EQ(ScratchDirectory::ReadFile(path), "");
    // After three writes the directory holds exactly one entry, so no leftover write file remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 1);
}

TEST(FileWriterTest, FailsWhenTheDirectoryIsMissing) {
    ScratchDirectory scratch;
    EXPECT_FALSE(Write(scratch.Path("missing/data.txt"), "x"));
}

// Only a regular file named "<target>.write-" followed by exactly six letters or digits counts as
// an interrupted write of that target.
TEST(FileWriterTest, RemovesOnlyTheNewFilesOfInterruptedWritesOfThatFile) {
    ScratchDirectory scratch;
    const std::string path = scratch.WriteFile("item.vdf", "kept");
    scratch.WriteFile("item.vdf.write-a1B2c3", "left by a killed writer");
    scratch.WriteFile("item.vdf.write-Zz9Yy8", "another");
    scratch.WriteFile("other.vdf.write-a1B2c3", "another file's");
    // Five characters do not match the six-character pattern.
    scratch.WriteFile("item.vdf.write-short", "not a name mkstemp makes");
    // Neither do seven characters.
    scratch.WriteFile("item.vdf.write-a1B2c3d", "nor this");
    // A directory with a matching-looking name is not removed.
    std::filesystem::create_directory(scratch.Path("item.vdf.write-folder"));

    // The two removed files are the item.vdf names with exactly six characters, which leaves the
    // other file's leftover and the three mismatches in place.
    EXPECT_EQ(FileWriter::RemoveInterruptedWrites(path), 2);

    EXPECT_EQ(scratch.ListNames(),
              (std::vector<std::string>{"item.vdf", "item.vdf.write-a1B2c3d", "item.vdf.write-folder",
                                        "item.vdf.write-short", "other.vdf.write-a1B2c3"}));
    EXPECT_EQ(ScratchDirectory::ReadFile(path), "kept");
}
