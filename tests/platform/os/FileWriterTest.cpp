#include "platform/os/FileWriter.h"

#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
bool Write(const std::string& path, const std::string& contents) {
    return FileWriter::ReplaceContents(path, contents.data(), contents.size());
}

unsigned ModeOf(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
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
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 1);
}

TEST(FileWriterTest, KeepsThePermissionsOfAnExistingFile) {
    ScratchDirectory scratch;
    const std::string path = scratch.WriteFile("data.txt", "old");
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(Write(path, "new"));
    EXPECT_EQ(ModeOf(path), 0640u);
}

TEST(FileWriterTest, WritesThroughALinkToTheFileItNames) {
    ScratchDirectory scratch;
    const std::string real = scratch.WriteFile("real.def", "old");
    std::filesystem::create_symlink(real, scratch.Path("link.def"));
    ASSERT_TRUE(Write(scratch.Path("link.def"), "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(scratch.Path("link.def")));
    EXPECT_EQ(ScratchDirectory::ReadFile(real), "new");
}

TEST(FileWriterTest, FailsWhenTheDirectoryIsMissing) {
    ScratchDirectory scratch;
    EXPECT_FALSE(Write(scratch.Path("missing/data.txt"), "x"));
}

TEST(FileWriterTest, RemovesOnlyTheNewFilesOfInterruptedWritesOfThatFile) {
    ScratchDirectory scratch;
    const std::string path = scratch.WriteFile("item.vdf", "kept");
    scratch.WriteFile("item.vdf.write-a1B2c3", "left by a killed writer");
    scratch.WriteFile("item.vdf.write-Zz9Yy8", "another");
    scratch.WriteFile("other.vdf.write-a1B2c3", "another file's");
    scratch.WriteFile("item.vdf.write-short", "not a name mkstemp makes");
    scratch.WriteFile("item.vdf.write-a1B2c3d", "nor this");
    std::filesystem::create_directory(scratch.Path("item.vdf.write-folder"));

    EXPECT_EQ(FileWriter::RemoveInterruptedWrites(path), 2);

    EXPECT_EQ(scratch.ListNames(),
              (std::vector<std::string>{"item.vdf", "item.vdf.write-a1B2c3d", "item.vdf.write-folder",
                                        "item.vdf.write-short", "other.vdf.write-a1B2c3"}));
    EXPECT_EQ(ScratchDirectory::ReadFile(path), "kept");
}
