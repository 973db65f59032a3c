#include "platform/os/ReadOnlyFile.h"

#include "platform/os/LastError.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <windows.h>

// Only files on disk open: a folder or a device is refused as not a file.
TEST(ReadOnlyFileTest, RefusesWhatIsNotARegularFile) {
    ScratchDirectory scratch;
    const std::string refused[] = {scratch.Path(), "NUL"};
    for (const std::string& path : refused) {
        ReadOnlyFile file;
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(file.Open(path)) << path;
        EXPECT_EQ(LastError::GetCode(), 336) << path;  // ERROR_DIRECTORY_NOT_SUPPORTED
        EXPECT_FALSE(file.IsOpen()) << path;
    }
    ReadOnlyFile missing;
    EXPECT_FALSE(missing.Open(scratch.Path("missing")));
    EXPECT_EQ(LastError::GetCode(), ERROR_FILE_NOT_FOUND);
}
