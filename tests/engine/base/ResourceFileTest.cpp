/*
 * Tests the fixed table of resource file slots: an open returns the highest free slot as its
 * handle, or -1, and reads, relative seeks and length queries then go through that handle. The
 * slot table outlives each test, so the fixture closes every slot in TearDown. Without that, a
 * handle left open by one test would shift the slot numbers the next test expects.
 */
#include "engine/base/ResourceFile.h"

#include "engine/base/LogCapture.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <array>

namespace {
// The handle the first open on an empty table returns.
constexpr int kLastSlot = kResourceFileSlotCount - 1;

// Every test starts and ends with all slots free.
class ResourceFileTest : public testing::Test {
protected:
    // Closes every slot, open or not, so the next test's first open gets kLastSlot again.
    void TearDown() override {
        for (int handle = 0; handle < kResourceFileSlotCount; ++handle) {
            CloseResourceFile(handle);
        }
    }

    ScratchDirectory m_scratch;
};
}  // namespace

TEST_F(ResourceFileTest, TakesTheHighestFreeSlotFirst) {
    const std::string path = m_scratch.WriteFile("a.def", "x");
    // A missing file gets -1 and takes no slot, since the next open still gets kLastSlot.
    EXPECT_EQ(OpenResourceFile(m_scratch.Path("missing")), -1);
    const int first = OpenResourceFile(path);
    EXPECT_EQ(first, kLastSlot);
    EXPECT_EQ(OpenResourceFile(path), kLastSlot - 1);
    // The freed top slot is preferred over the lower free ones: kLastSlot - 1 stays taken and the
    // next open gets kLastSlot back.
    CloseResourceFile(first);
    EXPECT_EQ(OpenResourceFile(path), kLastSlot);
}

TEST_F(ResourceFileTest, ReadsBinaryBytesAndSeeksFromTheCurrentPosition) {
    // The "\r\n" pair shows bytes come back untranslated: the length is 6, not 5.
    const int handle = OpenResourceFile(m_scratch.WriteFile("crlf.txt", "ab\r\ncd"));
    ASSERT_GE(handle, 0);
    EXPECT_EQ(GetResourceFileLength(handle), 6);
    std::array<char, 8> buffer{};
    EXPECT_EQ(ReadResourceFile(handle, buffer.data(), 4), 4);
    EXPECT_EQ(std::string(buffer.data(), 4), "ab\r\n");
    // The seek is relative and returns the new position: after reading 4 bytes, 4 - 3 = 1.
    EXPECT_EQ(SeekResourceFile(handle, -3), 1);
    // A read returns the count it got, 5 of the 8 asked for, and 0 once at the end.
    EXPECT_EQ(ReadResourceFile(handle, buffer.data(), 8), 5);
    EXPECT_EQ(std::string(buffer.data(), 5), "b\r\ncd");
    EXPECT_EQ(ReadResourceFile(handle, buffer.data(), 8), 0);
}

TEST_F(ResourceFileTest, AnEmptyFileOpensWithLengthZero) {
    const int handle = OpenResourceFile(m_scratch.WriteFile("empty", ""));
    ASSERT_GE(handle, 0);
    EXPECT_EQ(GetResourceFileLength(handle), 0);
    char byte;
    EXPECT_EQ(ReadResourceFile(handle, &byte, 0), 0);
    // On a valid handle an empty file reads 0 bytes, not -1.
    EXPECT_EQ(ReadResourceFile(handle, &byte, 1), 0);
}

TEST_F(ResourceFileTest, BadHandlesAndDirectoriesAreRefused) {
    // A directory is refused like a missing file.
    EXPECT_EQ(OpenResourceFile(m_scratch.Path()), -1);
    CloseResourceFile(-1);
    CloseResourceFile(kResourceFileSlotCount);
    char byte;
    // Slot 5 is in range but free, so a handle must be both in range and open.
    for (const int handle : {-1, 5, kResourceFileSlotCount}) {
        EXPECT_EQ(ReadResourceFile(handle, &byte, 1), -1);
        EXPECT_EQ(GetResourceFileLength(handle), -1);
        EXPECT_EQ(SeekResourceFile(handle, 1), -1);
    }
}

// With every slot taken the open is refused with a message and the program goes on.
TEST_F(ResourceFileTest, AFullTableRefusesTheOpenAndSaysSo) {
    const std::string path = m_scratch.WriteFile("a.def", "x");
    for (int i = 0; i < kResourceFileSlotCount; ++i) {
        ASSERT_EQ(OpenResourceFile(path), kLastSlot - i);
    }
    LogCapture capture;
    EXPECT_EQ(OpenResourceFile(path), -1);
    EXPECT_EQ(capture.GetText(), "TOO MANY FILES OPEN IN FILE GROUPING SYSTEM!");
    // Slot 20 is then the only free slot, so the next open must take it.
    CloseResourceFile(20);
    EXPECT_EQ(OpenResourceFile(path), 20);
}
