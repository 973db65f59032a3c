// The change counter on Windows: a file mapping shared by every process, whose file cannot be cut
// short while mapped (so, unlike on POSIX systems, no page is ever lost under the counter).
#include "platform/os/windows/WideText.h"
#include "platform/steam/store/ChangeCounter.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

using steamlocal::ChangeCounter;

TEST(ChangeCounterTest, TwoMappingsOfOneFileSeeEachOthersRaises) {
    ScratchDirectory scratch;
    ChangeCounter first;
    ChangeCounter second;
    ASSERT_TRUE(first.Open(scratch.Path("changes")));
    ASSERT_TRUE(second.Open(scratch.Path("changes")));
    first.Raise();
    first.Raise();
    EXPECT_EQ(second.Read(), 2u);
    second.Raise();
    EXPECT_EQ(first.Read(), 3u);
}

TEST(ChangeCounterTest, TheMappedFileCannotBeCutShort) {
    ScratchDirectory scratch;
    ChangeCounter counter;
    ASSERT_TRUE(counter.Open(scratch.Path("changes")));
    counter.Raise();
    HANDLE file =
        CreateFileW(WideFromUtf8(scratch.Path("changes")).c_str(), GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(SetEndOfFile(file)) << "the file was cut short under its mapping";
    CloseHandle(file);
    counter.Raise();
    EXPECT_TRUE(counter.IsOpen());
    EXPECT_EQ(counter.Read(), 2u);
}

}  // namespace
