#include "platform/os/ReadOnlyFile.h"

#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

// Only regular files open, and a named pipe without a writer does not hold the open up.
TEST(ReadOnlyFileTest, RefusesWhatIsNotARegularFile) {
    ScratchDirectory scratch;
    ASSERT_EQ(mkfifo(scratch.Path("pipe").c_str(), 0600), 0);
    const std::string refused[] = {scratch.Path(), scratch.Path("pipe"), "/dev/null"};
    for (const std::string& path : refused) {
        ReadOnlyFile file;
        errno = 0;
        EXPECT_FALSE(file.Open(path)) << path;
        EXPECT_EQ(errno, EISDIR) << path;
        EXPECT_FALSE(file.IsOpen()) << path;
    }
    ReadOnlyFile missing;
    EXPECT_FALSE(missing.Open(scratch.Path("missing")));
    EXPECT_EQ(errno, ENOENT);
}
