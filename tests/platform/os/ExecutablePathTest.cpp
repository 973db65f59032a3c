/*
 * Checks that ExecutablePath::Get returns an absolute, existing, "/"-separated path to this test
 * program, and that the result does not change with the working directory.
 */
#include "platform/os/ExecutablePath.h"

#include "platform/os/FileAttributes.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(ExecutablePathTest, NamesThisTestProgramWhateverTheWorkingDirectory) {
    const std::string path = ExecutablePath::Get();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::path(path).is_absolute()) << path;
    EXPECT_EQ(std::filesystem::path(path).stem(), "tessel_os_test") << path;
    EXPECT_TRUE(FileAttributes::Exists(path)) << path;
    EXPECT_EQ(path.find('\\'), std::string::npos) << "names are separated by \"/\": " << path;

    // Entering the scratch directory changes the working directory until `elsewhere` is destroyed.
    ScratchDirectory elsewhere{ScratchDirectory::Enter::Yes};
    EXPECT_EQ(ExecutablePath::Get(), path);
}
