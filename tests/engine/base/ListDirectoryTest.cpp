/*
 * Checks ListDirectory against a fixed tree built in a scratch folder that is the working
 * directory. It covers leaving out files or folders by flag, filtering by ';'-separated wildcard
 * patterns, the order of a recursive listing, an empty folder path, and links to folders. Results
 * are turned into "path (dir)" strings and mostly sorted, because the order within one folder is
 * the system's.
 */
#include "engine/base/ListDirectory.h"

#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// The folder of the examples: .hidden, a.map and sub holding b.def, entered as working directory.
class ListDirectoryTest : public testing::Test {
protected:
    // The two dot entries, .hidden and .git with d.def inside, appear in no expected list, so
    // hidden entries and everything under them are skipped.
    void SetUp() override {
        std::filesystem::create_directories("maps/sub/deeper");
        std::filesystem::create_directory("maps/.git");
        m_scratch.WriteFile("maps/.hidden", "x");
        m_scratch.WriteFile("maps/a.map", "x");
        m_scratch.WriteFile("maps/sub/b.def", "x");
        m_scratch.WriteFile("maps/sub/deeper/c.def", "x");
        m_scratch.WriteFile("maps/.git/d.def", "x");
    }

    static std::vector<std::string> PathsOf(const std::vector<ListDirectoryEntry>& entries) {
        std::vector<std::string> paths;
        for (const ListDirectoryEntry& entry : entries) {
            // Marking folders in the string lets one comparison check both the path and
            // isDirectory.
            paths.push_back(entry.path + (entry.isDirectory ? " (dir)" : ""));
        }
        return paths;
    }

    static std::vector<std::string> SortedPaths(const std::vector<ListDirectoryEntry>& entries) {
        std::vector<std::string> paths = PathsOf(entries);
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    ScratchDirectory m_scratch{ScratchDirectory::Enter::Yes};
};

using Paths = std::vector<std::string>;
}  // namespace

TEST_F(ListDirectoryTest, RecursiveWithAPatternFindsOnlyMatchingFiles) {
    EXPECT_EQ(SortedPaths(ListDirectory("maps", LIST_RECURSIVE, "*.def")),
              (Paths{"maps/sub/b.def", "maps/sub/deeper/c.def"}));
}

TEST_F(ListDirectoryTest, FlagsLeaveKindsOut) {
    struct Case {
        std::string folder;
        int flags;
        std::string patterns;
        Paths paths;
    };
    const Case cases[] = {
        {"maps", LIST_NO_DIRECTORIES, "", {"maps/a.map"}},
        {"maps", LIST_NO_FILES, "", {"maps/sub (dir)"}},
        {"maps", 0, "", {"maps/a.map", "maps/sub (dir)"}},
        {"maps/", LIST_NO_FILES | LIST_RECURSIVE, "", {"maps/sub (dir)", "maps/sub/deeper (dir)"}},
        {"maps\\sub", 0, ";*.def;;*.png", {"maps/sub/b.def"}},
        {"maps", LIST_RECURSIVE, "*/a.*;*c.def", {"maps/a.map", "maps/sub/deeper/c.def"}},
        {"missing", LIST_RECURSIVE, "", {}},
        {"maps/a.map", 0, "", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SortedPaths(ListDirectory(c.folder, c.flags, c.patterns)), c.paths) << c.folder << " " << c.flags;
    }
}

// Within one folder the order is the system's; each folder's own entries come before those of
// its subfolders, depth first.
TEST_F(ListDirectoryTest, SubfolderEntriesFollowTheFolderOwnEntries) {
    const Paths paths = PathsOf(ListDirectory("maps", LIST_RECURSIVE, ""));
    // Five entries in all: a.map and sub first, then b.def and deeper, then c.def. Each pair is
    // sorted before comparing because the system may give it in either order.
    ASSERT_EQ(paths.size(), 5u);
    auto sortedRange = [&](size_t begin, size_t end) {
        Paths range(paths.begin() + begin, paths.begin() + end);
        std::sort(range.begin(), range.end());
        return range;
    };
    EXPECT_EQ(sortedRange(0, 2), (Paths{"maps/a.map", "maps/sub (dir)"}));
    EXPECT_EQ(sortedRange(2, 4), (Paths{"maps/sub/b.def", "maps/sub/deeper (dir)"}));
    EXPECT_EQ(paths[4], "maps/sub/deeper/c.def");
}

TEST_F(ListDirectoryTest, AnEmptyFolderPathListsTheWorkingDirectory) {
    EXPECT_EQ(SortedPaths(ListDirectory("", 0, "")), (Paths{"maps (dir)"}));
}

TEST_F(ListDirectoryTest, LinkedFoldersAreListedButNotEntered) {
    // The link points back at maps, so following it would loop. It is listed as a folder entry,
    // but nothing beneath it is listed.
    std::filesystem::create_directory_symlink(std::filesystem::absolute("maps"), "maps/sub/loop");
    EXPECT_EQ(SortedPaths(ListDirectory("maps/sub", LIST_RECURSIVE, "")),
              (Paths{"maps/sub/b.def", "maps/sub/deeper (dir)", "maps/sub/deeper/c.def", "maps/sub/loop (dir)"}));
}
