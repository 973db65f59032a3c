/*
 * Tests TemporaryDirectory::GetPath with TMP pointed at a scratch folder. It must create or reuse
 * a folder named after the user's SID that only the user may use. It must narrow an existing
 * folder that is too open. It must return an empty path when a link or a file holds that name.
 */
#include "platform/os/TemporaryDirectory.h"

#include "platform/os/windows/CurrentUser.h"
#include "platform/os/windows/WideText.h"
#include "tests/platform/os/DirectoryLink.h"
#include "tests/platform/os/windows/PrivateAccess.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <optional>

namespace {
// Points TMP (which GetTempPathW reads first) at a scratch directory for the test and puts the old
// value back.
class TemporaryDirectoryTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* previous = std::getenv("TMP")) {
            m_previous = previous;
        }
        _putenv_s("TMP", m_base.Path().c_str());
    }

    // An empty value given to _putenv_s removes TMP, which covers a run that had no TMP before.
    void TearDown() override { _putenv_s("TMP", m_previous ? m_previous->c_str() : ""); }

    // The folder is named after the user's security identifier, as on POSIX after the user id.
    std::string ExpectedPath() const {
        std::string path = m_base.Path("tessel-" + Utf8FromWide(CurrentUser::GetSidText()));
        // Uses forward slashes because GetPath answers with them, and the comparisons are done on
        // the text.
        std::replace(path.begin(), path.end(), '\\', '/');
        return path;
    }

    ScratchDirectory m_base;
    std::optional<std::string> m_previous;
};
}  // namespace

TEST_F(TemporaryDirectoryTest, CreatesAPrivateDirectoryOfTheUser) {
    EXPECT_EQ(TemporaryDirectory::GetPath(), ExpectedPath() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(ExpectedPath()));
    EXPECT_TRUE(OnlyTheUserMayUse(ExpectedPath()));
    // A second call finds the same directory.
    EXPECT_EQ(TemporaryDirectory::GetPath(), ExpectedPath() + "/");
}

TEST_F(TemporaryDirectoryTest, NarrowsTheAccessOfAnExistingDirectory) {
    std::filesystem::create_directory(ExpectedPath());
    ASSERT_TRUE(AllowEveryone(ExpectedPath()));
    ASSERT_FALSE(OnlyTheUserMayUse(ExpectedPath()));
    EXPECT_EQ(TemporaryDirectory::GetPath(), ExpectedPath() + "/");
    EXPECT_TRUE(OnlyTheUserMayUse(ExpectedPath()));
}

TEST_F(TemporaryDirectoryTest, RefusesALinkOrAFileInItsPlace) {
    std::filesystem::create_directory(m_base.Path("elsewhere"));
    ASSERT_TRUE(MakeDirectoryLink(m_base.Path("elsewhere"), ExpectedPath()));
    EXPECT_EQ(TemporaryDirectory::GetPath(), "");

    // RemoveDirectoryW removes the link itself; the next check shows that the link's target
    // survives.
    ASSERT_TRUE(RemoveDirectoryW(WideFromUtf8(ExpectedPath()).c_str()));
    ASSERT_TRUE(std::filesystem::exists(m_base.Path("elsewhere")));
    // Builds the name relative to the scratch folder by cutting off the base path and the
    // separator after it.
    m_base.WriteFile(ExpectedPath().substr(m_base.Path().size() + 1), "not a directory");
    EXPECT_EQ(TemporaryDirectory::GetPath(), "");
}
