// Paths the uploader remembers, as Windows writes them.
#include "uploader/publishing/UploaderData.h"

#include "engine/base/Paths.h"
#include "tests/support/UploaderDataFixture.h"

#include <gtest/gtest.h>

namespace {
class UploaderDataWindowsTest : public UploaderDataFixture {};
}  // namespace

// Drives, shares and both separators are Windows' own: an absolute path is kept exactly as the user
// wrote it, and a relative one is taken from the working directory with backslashes.
TEST_F(UploaderDataWindowsTest, RememberedPathsKeepDrivesSharesAndEveryByte) {
    const std::string cwd = GetWorkingDirectory();
    const std::string longName(300, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\Maps\\Zo\xc3\xab\\map", "C:\\Maps\\Zo\xc3\xab\\map"},
        {"c:/maps/ch\xc3\xa2teau maps/castle.map", "c:/maps/ch\xc3\xa2teau maps/castle.map"},
        {"\\\\server\\share\\castle.map", "\\\\server\\share\\castle.map"},
        {"D:\\" + longName + "\\castle.map", "D:\\" + longName + "\\castle.map"},
        {"maps\\castle.map", cwd + "maps\\castle.map"},
        // Joined to the working directory, a relative path is written as one path of the system.
        {"maps/ch\xc3\xa2teau maps/castle.map", cwd + "maps\\ch\xc3\xa2teau maps\\castle.map"},
        {"", cwd},
    };
    ASSERT_EQ(cwd.back(), '\\');
    for (const auto& [given, remembered] : cases) {
        EXPECT_EQ(RememberedPath(given), remembered) << given;
    }
}
