// Paths as Windows users have them: spaces, letters outside ASCII and more than the classic 260
// characters, through every file service.
#include "platform/os/Directory.h"
#include "platform/os/DirectoryHandle.h"
#include "platform/os/FileAttributes.h"
#include "platform/os/FileCopy.h"
#include "platform/os/FileLock.h"
#include "platform/os/FileSize.h"
#include "platform/os/FileWriter.h"
#include "platform/os/ReadOnlyFile.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {
// Returns the names that Directory::List reports for the folder, sorted so the comparison below
// does not depend on listing order.
std::vector<std::string> SortedNames(const std::string& path) {
    std::vector<DirectoryEntry> entries;
    Directory::List(path, entries);
    std::vector<std::string> names;
    for (const DirectoryEntry& entry : entries)
        names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

TEST(LongPathTest, ALongPathWithSpacesAndAccentsIsWrittenReadCopiedLockedAndListed) {
    ScratchDirectory scratch;
    // Both separators, as users type them.
    std::string folder = scratch.Path("Zo\xC3\xAB's maps");
    ASSERT_TRUE(Directory::Create(folder));
    // Adds nested levels, alternating a backslash and a slash, until the UTF-8 path is longer than
    // 300 bytes. Each level is created before the next, so every parent exists.
    for (int level = 0; folder.size() <= 300; ++level) {
        folder += (level % 2 == 0 ? "\\" : "/") + std::string("ch\xC3\xA2teau de niveau ") + std::to_string(level);
        ASSERT_TRUE(Directory::Create(folder)) << folder.size();
    }
    const std::string map = folder + "/ma carte \xC3\xA9t\xC3\xA9.map";
    ASSERT_GT(map.size(), 260u);

    // Ten bytes that include a CR LF and a NUL. The explicit length keeps the NUL and the bytes
    // after it, so the round trip shows neither text translation nor truncation.
    const std::string contents("map\r\n\0data", 10);
    ASSERT_TRUE(FileWriter::ReplaceContents(map, contents.data(), contents.size()));
    EXPECT_TRUE(FileAttributes::IsRegularFile(map));
    EXPECT_TRUE(FileAttributes::IsDirectory(folder));
    EXPECT_EQ(FileSize::Of(map), contents.size());
    ReadOnlyFile file;
    ASSERT_TRUE(file.Open(map));
    // The buffer is larger than the file, so Read must return the short count of 10 at end of
    // file.
    std::array<char, 32> buffer{};
    EXPECT_EQ(file.Read(buffer.data(), buffer.size()), static_cast<int64_t>(contents.size()));
    EXPECT_EQ(std::string(buffer.data(), contents.size()), contents);
    file.Close();

    const std::string copy = folder + "/copie \xC3\xA9t\xC3\xA9.map";
    ASSERT_TRUE(FileCopy::CopyReplacingTarget(map, copy));
    EXPECT_EQ(FileSize::Of(copy), contents.size());
    {
        const FileLock lock = FileLock::Acquire(folder + "/item \xC3\xA9t\xC3\xA9.lock", LockWait::NotAtAll, true);
        EXPECT_TRUE(lock.IsHeld());
        // A second acquisition of the same path, made while the first is still held, reports busy
        // instead of waiting.
        EXPECT_TRUE(FileLock::Acquire(folder + "/item \xC3\xA9t\xC3\xA9.lock", LockWait::NotAtAll).IsBusy());
    }
    EXPECT_EQ(SortedNames(folder),
              (std::vector<std::string>{"copie \xC3\xA9t\xC3\xA9.map", "item \xC3\xA9t\xC3\xA9.lock",
                                        "ma carte \xC3\xA9t\xC3\xA9.map"}));
    // The write completed, so RemoveInterruptedWrites finds nothing to take away.
    EXPECT_EQ(FileWriter::RemoveInterruptedWrites(map), 0);

    // Removed through handles, which the scratch directory's own clean-up may not manage this deep.
    const DirectoryHandle root = DirectoryHandle::Open(scratch.Path());
    ASSERT_TRUE(root.IsOpen());
    EXPECT_EQ(DirectoryHandle::Open(folder).ListNames().size(), 3u);
    // Removing the top folder through the root handle takes the whole deep tree with it, as the
    // missing map then shows.
    EXPECT_TRUE(root.RemoveChild("Zo\xC3\xAB's maps"));
    EXPECT_FALSE(FileAttributes::Exists(map));
}
