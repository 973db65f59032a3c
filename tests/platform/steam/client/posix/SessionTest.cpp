// Session tests that only POSIX systems can have: a FIFO in place of steam_appid.txt.
#include "tests/platform/steam/client/SessionTest.h"
#include "platform/os/EnvironmentVariable.h"

#include <sys/stat.h>
#include <filesystem>

namespace {

// Opening a FIFO waits for a writer forever; the app id file is opened without waiting.
TEST_F(SessionTest, DoesNotWaitOnASteamAppIdFifo) {
    const std::string folder = WorkPath("game");
    std::filesystem::create_directories(folder);
    WorkingDirectory inGame(folder);
    EnvironmentVariable::Unset("SteamAppId");
    const std::string file = folder + "/steam_appid.txt";
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(StartSession());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("steam_appid.txt is not a readable regular file"),
              std::string::npos);
}

}  // namespace
