/*
 * Tests Directory::Create and Directory::List against a fresh ScratchDirectory. The cases cover
 * creating a single level, listing entries with their kind and link flags, and a missing
 * directory. MakeDirectoryLink supplies a link that works the same way on every system.
 */
#include "platform/os/Directory.h"

#include "tests/platform/os/DirectoryLink.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(DirectoryTest, CreatesOneLevelOnly) {
    ScratchDirectory scratch;
    EXPECT_TRUE(Directory::Create(scratch.Path("a")));
    EXPECT_TRUE(std::filesystem::is_directory(scratch.Path("a")));
    // Creating a directory that already exists is expected to fail.
    EXPECT_FALSE(Directory::Create(scratch.Path("a")));
    // The parent "missing" does not exist, and Create is expected to make only the last level, so
    // this fails.
    EXPECT_FALSE(Directory::Create(scratch.Path("missing/b")));
}

TEST(DirectoryTest, ListsEntriesWithTheirKindAndLinks) {
    ScratchDirectory scratch;
    scratch.WriteFile("a.map", "x");
    scratch.WriteFile(".hidden", "x");
    std::filesystem::create_directory(scratch.Path("sub"));
    // The link points at "sub", so List should report it as a directory that is also a link.
    ASSERT_TRUE(MakeDirectoryLink(scratch.Path("sub"), scratch.Path("linked")));

    std::vector<DirectoryEntry> entries;
    ASSERT_TRUE(Directory::List(scratch.Path(), entries));
    // The expectations below index by position, so the entries are first put in name order.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, ".hidden");
    EXPECT_EQ(entries[1].name, "a.map");
    EXPECT_FALSE(entries[1].isDirectory);
    EXPECT_EQ(entries[2].name, "linked");
    EXPECT_TRUE(entries[2].isDirectory);
    EXPECT_TRUE(entries[2].isLink);
    EXPECT_EQ(entries[3].name, "sub");
    EXPECT_TRUE(entries[3].isDirectory);
    EXPECT_FALSE(entries[3].isLink);
}

TEST(DirectoryTest, AMissingDirectoryListsAsEmpty) {
    ScratchDirectory scratch;
    // The stale entry checks that a failed List empties the output vector rather than leaving old
    // entries in it.
    std::vector<DirectoryEntry> entries{{"stale", false, false}};
    EXPECT_FALSE(Directory::List(scratch.Path("missing"), entries));
    EXPECT_TRUE(entries.empty());
}
