/*
 * Exercises FileLock::Acquire on files in a fixture's scratch directory. Two wait modes are used:
 * UntilFree and NotAtAll. IsHeld and IsBusy tell apart a lock taken, a lock refused because
 * another holder has it, and a failure for any other reason.
 */
#include "platform/os/FileLock.h"

#include "platform/os/FileWriter.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace {

class FileLockTest : public ::testing::Test {
protected:
    // Creates a one-byte file to lock and returns its absolute path.
    std::string Make(const std::string& name) { return m_scratch.WriteFile(name, "x"); }

    ScratchDirectory m_scratch;
};

TEST_F(FileLockTest, ASecondHolderIsToldTheLockIsBusyUntilTheFirstLetsGo) {
    const std::string path = Make("item.vdf");
    // The lock is held in an optional so that reset() can release it partway through the test.
    std::optional<FileLock> first = FileLock::Acquire(path, LockWait::UntilFree);
    ASSERT_TRUE(first->IsHeld());

    const FileLock refused = FileLock::Acquire(path, LockWait::NotAtAll);
    // A second acquisition that does not wait must fail and report the lock as busy.
    EXPECT_FALSE(refused.IsHeld());
    EXPECT_TRUE(refused.IsBusy());

    // Destroying the first FileLock releases its lock, so the next acquisition that does not wait
    // succeeds.
    first.reset();
    const FileLock second = FileLock::Acquire(path, LockWait::NotAtAll);
    EXPECT_TRUE(second.IsHeld());
    EXPECT_FALSE(second.IsBusy());
}

TEST_F(FileLockTest, AFileReplacedUnderItsPathIsLockedAfresh) {
    const std::string path = Make("item.vdf");
    const FileLock old = FileLock::Acquire(path, LockWait::NotAtAll);
    ASSERT_TRUE(old.IsHeld());
    // A safe save writes a new file and renames it over the path: the old file's lock says nothing
    // about the new one.
    ASSERT_TRUE(FileWriter::ReplaceContents(path, "new", 3));
    // `old` still holds its lock, yet the path is expected to lock again because it now names a
    // different file.
    EXPECT_TRUE(FileLock::Acquire(path, LockWait::NotAtAll).IsHeld());
}

TEST_F(FileLockTest, AMissingFileIsMadeOnlyWhenAsked) {
    const std::string path = m_scratch.Path("owner.lock");
    const FileLock missing = FileLock::Acquire(path, LockWait::NotAtAll);
    // A missing file is neither held nor busy: the failure has a different cause.
    EXPECT_FALSE(missing.IsHeld());
    EXPECT_FALSE(missing.IsBusy());
    // The third argument asks Acquire to create the file, which the next line confirms exists.
    EXPECT_TRUE(FileLock::Acquire(path, LockWait::NotAtAll, true).IsHeld());
    EXPECT_TRUE(std::ifstream(path).good());
}

TEST_F(FileLockTest, ADirectoryIsNeverLocked) {
    // Path("") is the scratch directory itself.
    EXPECT_FALSE(FileLock::Acquire(m_scratch.Path(""), LockWait::NotAtAll).IsHeld());
}

}  // namespace
