/*
 * Tests ReadOnlyFile's position: reads and relative skips continue from where the previous one
 * stopped. A closed or never-opened file answers -1 to every query. Opening again switches to the
 * new file at offset 0.
 */
#include "platform/os/ReadOnlyFile.h"

#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <array>

TEST(ReadOnlyFileTest, ReadsOnFromWhereTheLastReadOrSkipEnded) {
    ScratchDirectory scratch;
    ReadOnlyFile file;
    ASSERT_TRUE(file.Open(scratch.WriteFile("crlf.txt", "ab\r\ncd")));
    EXPECT_EQ(file.GetLength(), 6);
    std::array<char, 8> buffer{};
    // Bytes come back unchanged, so CR LF stays two characters and the length is 6.
    EXPECT_EQ(file.Read(buffer.data(), 4), 4);
    EXPECT_EQ(std::string(buffer.data(), 4), "ab\r\n");
    // Skip is relative and returns the new offset: 4 - 3 = 1.
    EXPECT_EQ(file.Skip(-3), 1);
    // From offset 1 only 5 of the 6 bytes remain, so the read returns 5 even though the buffer
    // holds 8.
    EXPECT_EQ(file.Read(buffer.data(), buffer.size()), 5);
    EXPECT_EQ(std::string(buffer.data(), 5), "b\r\ncd");
    EXPECT_EQ(file.Read(buffer.data(), buffer.size()), 0) << "the end of the file";
    // From offset 6 a skip of -10 would reach -4, before the start, so it fails with -1.
    EXPECT_EQ(file.Skip(-10), -1) << "before the start";
}

TEST(ReadOnlyFileTest, AClosedFileAnswersMinusOne) {
    ScratchDirectory scratch;
    ReadOnlyFile file;
    char byte;
    // Before any Open, reads fail.
    EXPECT_EQ(file.Read(&byte, 1), -1);
    ASSERT_TRUE(file.Open(scratch.WriteFile("a", "x")));
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Read(&byte, 1), -1);
    EXPECT_EQ(file.Skip(0), -1);
    EXPECT_EQ(file.GetLength(), -1);
}

TEST(ReadOnlyFileTest, OpeningAgainReadsTheNewFileFromItsStart) {
    ScratchDirectory scratch;
    ReadOnlyFile file;
    ASSERT_TRUE(file.Open(scratch.WriteFile("first", "1111")));
    char byte;
    ASSERT_EQ(file.Read(&byte, 1), 1);
    // Opening while already open replaces the first file, and the read position goes back to 0.
    ASSERT_TRUE(file.Open(scratch.WriteFile("second", "22")));
    EXPECT_EQ(file.GetLength(), 2);
    EXPECT_EQ(file.Read(&byte, 1), 1);
    EXPECT_EQ(byte, '2');
}
