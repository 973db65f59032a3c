/*
 * POSIX cases for FileWriter::ReplaceContents: the target file's permission bits survive the
 * replacement, and writing through a symbolic link updates the file it names while the link stays
 * a link.
 */
#include "platform/os/FileWriter.h"

#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
bool Write(const std::string& path, const std::string& contents) {
    return FileWriter::ReplaceContents(path, contents.data(), contents.size());
}

// Returns 0 when stat fails, which never matches the modes tested. 07777 also keeps the setuid,
// setgid and sticky bits.
unsigned ModeOf(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}
}  // namespace

TEST(FileWriterTest, KeepsThePermissionsOfAnExistingFile) {
    ScratchDirectory scratch;
    const std::string path = scratch.WriteFile("data.txt", "old");
    // 0640 differs from a typical default mode for new files, so the check shows the mode was
    // carried over.
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(Write(path, "new"));
    EXPECT_EQ(ModeOf(path), 0640u);
}

TEST(FileWriterTest, WritesThroughALinkToTheFileItNames) {
    ScratchDirectory scratch;
    const std::string real = scratch.WriteFile("real.def", "old");
    std::filesystem::create_symlink(real, scratch.Path("link.def"));
    ASSERT_TRUE(Write(scratch.Path("link.def"), "new"));
    // The link itself is kept.
    EXPECT_TRUE(std::filesystem::is_symlink(scratch.Path("link.def")));
    EXPECT_EQ(ScratchDirectory::ReadFile(real), "new");
}
