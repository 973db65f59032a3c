/*
 * Tests TemporaryDirectory::GetPath with TMPDIR pointed at a scratch base. GetPath is expected to
 * return "<TMPDIR>/tessel-<euid>/" and to create that directory or narrow its mode to 0700. It
 * answers "" when a link or a file occupies the name, and uses /tmp when TMPDIR is relative.
 */
#include "platform/os/TemporaryDirectory.h"

#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace {
// Points TMPDIR at a scratch directory for the test and puts the old value back.
class TemporaryDirectoryTest : public testing::Test {
protected:
    // m_base is constructed before SetUp runs, so its path is already available here.
    void SetUp() override {
        if (const char* previous = std::getenv("TMPDIR")) {
            m_previous = previous;
        }
        // The last argument 1 overwrites any TMPDIR already set.
        setenv("TMPDIR", m_base.Path().c_str(), 1);
    }

    // TMPDIR is restored here, before m_base is destroyed and the scratch directory removed.
    void TearDown() override {
        if (m_previous) {
            setenv("TMPDIR", m_previous->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }

    // Each user gets a directory named after the effective user id, so GetPath's result always
    // ends with that name.
    std::string ExpectedPath() const { return m_base.Path("tessel-" + std::to_string(geteuid())); }

    ScratchDirectory m_base;
    // Empty when TMPDIR was unset, so TearDown unsets it again instead of setting it to an empty
    // string.
    std::optional<std::string> m_previous;
};

unsigned ModeOf(const std::string& path) {
    struct stat info;
    // lstat does not follow a link, so the mode read belongs to whatever sits at the path itself.
    return lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}
}  // namespace

TEST_F(TemporaryDirectoryTest, CreatesAPrivateDirectoryOfTheUser) {
    // GetPath ends its result with "/".
    EXPECT_EQ(TemporaryDirectory::GetPath(), ExpectedPath() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(ExpectedPath()));
    EXPECT_EQ(ModeOf(ExpectedPath()), 0700u);
    // A second call finds the same directory.
    EXPECT_EQ(TemporaryDirectory::GetPath(), ExpectedPath() + "/");
}

TEST_F(TemporaryDirectoryTest, NarrowsTheModeOfAnExistingDirectory) {
    std::filesystem::create_directory(ExpectedPath());
    // A directory that already exists but is open to everyone is expected to be narrowed rather
    // than refused.
    chmod(ExpectedPath().c_str(), 0777);
    EXPECT_EQ(TemporaryDirectory::GetPath(), ExpectedPath() + "/");
    EXPECT_EQ(ModeOf(ExpectedPath()), 0700u);
}

TEST_F(TemporaryDirectoryTest, RefusesALinkOrAFileInItsPlace) {
    std::filesystem::create_directory(m_base.Path("elsewhere"));
    // A link to a directory occupies the expected name.
    std::filesystem::create_directory_symlink(m_base.Path("elsewhere"), ExpectedPath());
    EXPECT_EQ(TemporaryDirectory::GetPath(), "");

    // Removing the link frees the name so that a regular file can take it for the second case.
    std::filesystem::remove(ExpectedPath());
    m_base.WriteFile("tessel-" + std::to_string(geteuid()), "not a directory");
    EXPECT_EQ(TemporaryDirectory::GetPath(), "");
}

TEST_F(TemporaryDirectoryTest, FallsBackToTmpWhenTmpdirIsNotAbsolute) {
    setenv("TMPDIR", "relative", 1);
    // A relative TMPDIR is ignored, so this case uses the real /tmp, not the scratch base.
    EXPECT_EQ(TemporaryDirectory::GetPath(), "/tmp/tessel-" + std::to_string(geteuid()) + "/");
}
