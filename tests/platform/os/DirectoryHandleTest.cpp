/*
 * Tests a DirectoryHandle that acts on entries relative to one opened directory: opening or
 * creating a child, emptying, renaming without replacing, removing and listing. Links made with
 * MakeDirectoryLink stand where children would be. A file reached only through such a link is read
 * back as "keep" to show that each operation acted on the link and not on what it points to. A
 * default-built handle opens nothing, and each operation on it fails or lists nothing.
 */
#include "platform/os/DirectoryHandle.h"

#include "tests/platform/os/DirectoryLink.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// A link or a file where a child directory should be is never opened, so nothing is done there.
TEST(DirectoryHandleTest, RefusesALinkOrAFileInPlaceOfAChild) {
    ScratchDirectory scratch;
    fs::create_directory(scratch.Path("elsewhere"));
    ASSERT_TRUE(MakeDirectoryLink(scratch.Path("elsewhere"), scratch.Path("link")));
    scratch.WriteFile("file", "x");
    const DirectoryHandle root = DirectoryHandle::Open(scratch.Path());
    // A link to a directory is refused as a child, just like a plain file.
    EXPECT_FALSE(root.OpenOrCreateChild("link").IsOpen());
    EXPECT_FALSE(root.OpenOrCreateChild("file").IsOpen());
    EXPECT_FALSE(DirectoryHandle().OpenOrCreateChild("any").IsOpen()) << "nothing open to start from";
    EXPECT_FALSE(DirectoryHandle::Open(scratch.Path("missing")).IsOpen());
}

TEST(DirectoryHandleTest, RemovesEverythingInsideButNotWhatLinksPointTo) {
    ScratchDirectory scratch;
    fs::create_directories(scratch.Path("outside/deep"));
    scratch.WriteFile("outside/deep/precious.txt", "keep");
    fs::create_directories(scratch.Path("item/maps/old"));
    scratch.WriteFile("item/level.map", "1");
    scratch.WriteFile("item/maps/old/level.map", "2");
    ASSERT_TRUE(MakeDirectoryLink(scratch.Path("outside"), scratch.Path("item/maps/link")));

    const DirectoryHandle item = DirectoryHandle::Open(scratch.Path("item"));
    // Removes the files, the nested maps/old folder and the link inside maps, while the file
    // behind the link stays.
    EXPECT_TRUE(item.RemoveContents());
    EXPECT_TRUE(fs::is_empty(scratch.Path("item")));
    EXPECT_EQ(ScratchDirectory::ReadFile(scratch.Path("outside/deep/precious.txt")), "keep");
    EXPECT_TRUE(item.RemoveContents()) << "an empty directory";
    // The same handle empties again what came in since: its listing starts over each time.
    scratch.WriteFile("item/next.map", "3");
    EXPECT_TRUE(item.RemoveContents());
    EXPECT_TRUE(fs::is_empty(scratch.Path("item")));
    EXPECT_FALSE(DirectoryHandle().RemoveContents()) << "nothing open";
}

TEST(DirectoryHandleTest, RenamesAChildWithoutReplacingAndRemovesAChildWhole) {
    ScratchDirectory scratch;
    for (const char* folder : {"item", "taken", "outside"})
        fs::create_directory(scratch.Path(folder));
    scratch.WriteFile("item/level.map", "1");
    scratch.WriteFile("taken/kept.map", "2");
    scratch.WriteFile("outside/precious.txt", "keep");
    ASSERT_TRUE(MakeDirectoryLink(scratch.Path("outside"), scratch.Path("item/link")));
    const DirectoryHandle root = DirectoryHandle::Open(scratch.Path());

    // The failed rename leaves taken with its kept.map, and leaves item in place for the next
    // rename.
    EXPECT_FALSE(root.RenameChild("item", "taken")) << "an existing entry is never replaced";
    EXPECT_FALSE(root.RenameChild("missing", "aside"));
    ASSERT_TRUE(root.RenameChild("item", "aside"));
    EXPECT_EQ(ScratchDirectory::ReadFile(scratch.Path("aside/level.map")), "1");

    // Removing aside also removes the link inside it, but not the folder the link points to.
    EXPECT_TRUE(root.RemoveChild("aside"));
    EXPECT_FALSE(fs::exists(scratch.Path("aside")));
    EXPECT_EQ(ScratchDirectory::ReadFile(scratch.Path("outside/precious.txt")), "keep");
    EXPECT_FALSE(root.RemoveChild("aside")) << "already gone";
}

// A file, a link (never what it points to) and a directory with everything in it; a missing
// entry counts as removed.
TEST(DirectoryHandleTest, ListsEntriesAndRemovesAnyOfThem) {
    ScratchDirectory scratch;
    fs::create_directories(scratch.Path("folder/deep"));
    scratch.WriteFile("folder/deep/level.map", "1");
    scratch.WriteFile("file.lock", "");
    fs::create_directory(scratch.Path("outside"));
    scratch.WriteFile("outside/precious.txt", "keep");
    ASSERT_TRUE(MakeDirectoryLink(scratch.Path("outside"), scratch.Path("link")));
    const DirectoryHandle root = DirectoryHandle::Open(scratch.Path());
    std::vector<std::string> names = root.ListNames();
    // Sorted so the comparison does not depend on the listing order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"file.lock", "folder", "link", "outside"}));

    for (const char* name : {"folder", "file.lock", "link", "missing"})
        EXPECT_TRUE(root.RemoveEntry(name)) << name;
    // Only outside is left, and the file behind the removed link is still there.
    EXPECT_EQ(root.ListNames(), std::vector<std::string>{"outside"});
    EXPECT_EQ(ScratchDirectory::ReadFile(scratch.Path("outside/precious.txt")), "keep");
    EXPECT_TRUE(DirectoryHandle().ListNames().empty());
    // A closed handle fails here, whereas a missing entry under an open handle counts as removed.
    EXPECT_FALSE(DirectoryHandle().RemoveEntry("any"));
}
