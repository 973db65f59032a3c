/*
 * Windows cases for DirectoryHandle. The first checks that a created child passes
 * OnlyTheUserMayUse and that opening it again keeps its contents. Further cases check that a
 * symbolic-link child is refused for opening and RemoveChild yet RemoveEntry deletes it, and that
 * names which are not one plain entry are refused by OpenOrCreateChild and RenameChild.
 */
#include "platform/os/DirectoryHandle.h"

#include "platform/os/windows/WideText.h"
#include "tests/platform/os/windows/PrivateAccess.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

TEST(DirectoryHandleTest, CreatesAChildOnlyTheUserMayEnterAndOpensAnExistingOne) {
    ScratchDirectory scratch;
    const DirectoryHandle root = DirectoryHandle::Open(scratch.Path());
    ASSERT_TRUE(root.IsOpen());
    EXPECT_TRUE(root.OpenOrCreateChild("uploads").IsOpen());
    EXPECT_TRUE(OnlyTheUserMayUse(scratch.Path("uploads")));
    scratch.WriteFile("uploads/kept.map", "x");
    EXPECT_TRUE(root.OpenOrCreateChild("uploads").IsOpen());
    EXPECT_EQ(ScratchDirectory::ReadFile(scratch.Path("uploads/kept.map")), "x");
}

// A symbolic link is the other reparse point a directory may hold in its place (a junction is
// refused in the tests both systems share); nothing is done through it either.
TEST(DirectoryHandleTest, RefusesASymbolicLinkInPlaceOfAChild) {
    ScratchDirectory scratch;
    std::filesystem::create_directory(scratch.Path("elsewhere"));
    scratch.WriteFile("elsewhere/precious.txt", "keep");
    // The path is converted to wide characters for the Windows wide-character calls below.
    const std::wstring link = WideFromUtf8(scratch.Path("link"));
    // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE lets an account without the symbolic-link
    // privilege create the link when the system allows it.
    if (!CreateSymbolicLinkW(link.c_str(), WideFromUtf8(scratch.Path("elsewhere")).c_str(),
                             SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) ||
        GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES) {
        GTEST_SKIP()
            << "no symbolic link was made: the account lacks the privilege, or the system (Wine) only pretends";
    }
    const DirectoryHandle root = DirectoryHandle::Open(scratch.Path());
    // Opening through the link is refused, so nothing is created inside "elsewhere".
    EXPECT_FALSE(root.OpenOrCreateChild("link").IsOpen());
    // RemoveChild refuses the link as it would any child that is not a real directory.
    EXPECT_FALSE(root.RemoveChild("link"));
    // RemoveEntry deletes only the link entry. The next two lines confirm the link is gone and the
    // target's file is intact.
    EXPECT_TRUE(root.RemoveEntry("link"));
    EXPECT_FALSE(std::filesystem::exists(scratch.Path("link")));
    EXPECT_EQ(ScratchDirectory::ReadFile(scratch.Path("elsewhere/precious.txt")), "keep");
}

// Names are single entries: nothing reaches past the directory through them.
TEST(DirectoryHandleTest, RefusesNamesThatAreNoSingleEntry) {
    ScratchDirectory scratch;
    std::filesystem::create_directories(scratch.Path("inner/deep"));
    const DirectoryHandle inner = DirectoryHandle::Open(scratch.Path("inner"));
    // The names tried are empty, dot, dot-dot, a path with "/", a path with "\", and a name with
    // ":" for an alternate data stream. Each is tried both as a child to open and as a new name
    // for "deep".
    for (const char* name : {"", ".", "..", "deep/..", "..\\inner", "deep:stream"}) {
        EXPECT_FALSE(inner.OpenOrCreateChild(name).IsOpen()) << name;
        EXPECT_FALSE(inner.RenameChild("deep", name)) << name;
    }
    // Every rename was refused, so "deep" is still where it was.
    EXPECT_TRUE(std::filesystem::is_directory(scratch.Path("inner/deep")));
}
