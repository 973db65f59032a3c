/*
 * Tests FileAttributes over a file, a directory, a directory link, a missing path and an empty
 * path. It then sets and clears the read-only flag, including on a missing file.
 */
#include "platform/os/FileAttributes.h"

#include "tests/platform/os/DirectoryLink.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

TEST(FileAttributesTest, TellsFilesDirectoriesAndMissingPathsApart) {
    ScratchDirectory scratch;
    const std::string file = scratch.WriteFile("a.map", "x");
    std::filesystem::create_directory(scratch.Path("sub"));
    ASSERT_TRUE(MakeDirectoryLink(scratch.Path("sub"), scratch.Path("link")));
    // One table row gives a path and the Exists and IsDirectory answers expected for it.
    struct Case {
        std::string path;
        bool exists;
        bool isDirectory;
    };
    const Case cases[] = {
        {file, true, false},
        {scratch.Path("sub"), true, true},
        {scratch.Path("link"), true, true},
        {scratch.Path("missing"), false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileAttributes::Exists(c.path), c.exists) << c.path;
        EXPECT_EQ(FileAttributes::IsDirectory(c.path), c.isDirectory) << c.path;
    }
}

TEST(FileAttributesTest, ReadOnlyCanBeSetAndCleared) {
    ScratchDirectory scratch;
    const std::string file = scratch.WriteFile("a.map", "x");
    EXPECT_FALSE(FileAttributes::IsReadOnly(file));
    ASSERT_TRUE(FileAttributes::SetReadOnly(file));
    EXPECT_TRUE(FileAttributes::IsReadOnly(file));
    ASSERT_TRUE(FileAttributes::ClearReadOnly(file));
    EXPECT_FALSE(FileAttributes::IsReadOnly(file));

    // On a missing file the read-only query answers false, and both changes fail.
    EXPECT_FALSE(FileAttributes::IsReadOnly(scratch.Path("missing")));
    EXPECT_FALSE(FileAttributes::ClearReadOnly(scratch.Path("missing")));
    EXPECT_FALSE(FileAttributes::SetReadOnly(scratch.Path("missing")));
}
