/*
 * Checks that FileWriter::ReplaceContents rewrites a file marked read-only and hidden, keeps both
 * marks afterwards, and leaves no other file in the folder.
 */
#include "platform/os/FileWriter.h"

#include "platform/os/windows/WideText.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <windows.h>

// The read-only and hidden marks are Windows' counterpart of the permission bits a file keeps.
TEST(FileWriterTest, KeepsTheAttributesOfAnExistingFile) {
    ScratchDirectory scratch;
    const std::string path = scratch.WriteFile("data.txt", "old");
    const std::wstring wide = WideFromUtf8(path);
    ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(FileWriter::ReplaceContents(path, "new", 3));
    EXPECT_EQ(ScratchDirectory::ReadFile(path), "new");
    EXPECT_EQ(GetFileAttributesW(wide.c_str()) & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN),
              DWORD{FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN});
    // Clears the marks because Windows refuses to delete a read-only file, and the scratch folder
    // is removed once the test ends.
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(scratch.ListNames(), std::vector<std::string>{"data.txt"});
}
