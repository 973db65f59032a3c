// The parts behind the progress view: the map copy beside the caller and the transfer rate.
#include "uploader/publishing/MapCopy.h"
#include "uploader/publishing/ProgressRate.h"
#include "uploader/publishing/UploadFolder.h"
#include "uploader/publishing/UploadFolderCleaner.h"

#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {
// SetUp makes the scratch directory the temporary directory, so the copy's upload folder is made
// inside it.
class MapCopyTest : public ::testing::Test {
protected:
    void SetUp() override { m_directory.UseAsTemporaryDirectory(); }
    std::string MakeMap(size_t size) {
        std::string path = m_directory.Path("level.map");
        // Binary mode, so the file is exactly size bytes.
        std::ofstream(path, std::ios::binary) << std::string(size, 'm');
        return path;
    }
    // Waits for the copy thread to end; the copy itself decides when.
    static MapCopy::State Finish(MapCopy& copy) {
        MapCopy::State state;
        // Poll reports Running until the copy thread ends; a copy that never ends would hang the
        // test here.
        while ((state = copy.Poll()) == MapCopy::State::Running)
            std::this_thread::yield();
        return state;
    }

    ScratchDirectory m_directory;
};
}  // namespace

// 3 * 1024 * 1024 + 5 = 3145733 bytes, and both the total and the done count must match it
// exactly, as must the copied file.
TEST_F(MapCopyTest, CopiesTheMapAloneAndCountsEveryByte) {
    const size_t size = 3 * 1024 * 1024 + 5;
    MapCopy copy;
    copy.Start(MakeMap(size));
    ASSERT_EQ(Finish(copy), MapCopy::State::Copied);
    const UploadFolder folder = copy.TakeFolder();
    ASSERT_TRUE(folder.IsHeld());
    // rfind with position 0 is a starts-with check: the folder is inside the uploads folder.
    EXPECT_EQ(folder.GetPath().rfind(UploadFolder::GetUploadsPath(), 0), 0u);
    EXPECT_EQ(copy.GetBytesTotal(), size);
    EXPECT_EQ(copy.GetBytesDone(), size);
    EXPECT_EQ(fs::file_size(folder.GetPath() + "level.map"), size);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.GetPath()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"level.map"});
}

// Cancel comes straight after Start, and Poll must report Cancelled even when the thread had
// already finished copying; removing the taken folder then leaves the uploads folder empty.
TEST_F(MapCopyTest, ACancelBeforeTheEndIsSeenCountsEvenIfTheCopyCompleted) {
    MapCopy copy;
    copy.Start(MakeMap(1000));
    copy.Cancel();
    EXPECT_EQ(Finish(copy), MapCopy::State::Cancelled);
    // What the copy made is the caller's to remove (beside it, see UploadFolderCleaner) or gone.
    UploadFolder folder = copy.TakeFolder();
    EXPECT_TRUE(folder.Remove());
    EXPECT_TRUE(fs::is_empty(UploadFolder::GetUploadsPath()));
}

// A missing map gives Failed, a total of 0, no held folder and nothing in the uploads folder.
TEST_F(MapCopyTest, AMissingMapFails) {
    MapCopy copy;
    copy.Start(m_directory.Path("absent.map"));
    EXPECT_EQ(Finish(copy), MapCopy::State::Failed);
    EXPECT_EQ(copy.GetBytesTotal(), 0u);
    EXPECT_FALSE(copy.TakeFolder().IsHeld());
    EXPECT_TRUE(fs::is_empty(UploadFolder::GetUploadsPath())) << "a failed copy leaves nothing behind";
}

// The cleaner takes the folder by move and also accepts an empty UploadFolder; Wait returns true
// once removal is done, leaving no folder and no lock file.
TEST_F(MapCopyTest, TheCleanerEmptiesTheFolderAtOnceAndRemovesTheCopyBesideTheCaller) {
    MapCopy copy;
    copy.Start(MakeMap(100));
    ASSERT_EQ(Finish(copy), MapCopy::State::Copied);
    UploadFolder folder = copy.TakeFolder();
    UploadFolderCleaner cleaner;
    cleaner.Remove(std::move(folder));
    cleaner.Remove(UploadFolder());  // none: nothing to remove
    EXPECT_TRUE(cleaner.Wait());
    EXPECT_TRUE(fs::is_empty(UploadFolder::GetUploadsPath())) << "the folder and its lock file are gone";
}

// Traced: 1000000 bytes at 1 s gives 1000000/s, 5000000 at 2 s gives 5000000/2 = 2500000/s, and at
// 4 s only the 2 s sample stays, so (9000000 - 5000000)/2 = 2000000/s; 10 bytes is below 9000000,
// so the rate restarts at 0.
TEST(ProgressRateTest, MeasuresOverTheLastSecondsAndStartsAgainWhenBytesFall) {
    using namespace std::chrono_literals;
    ProgressRate rate;
    const ProgressRate::Clock::time_point start{};
    EXPECT_EQ(rate.Add(0, start), 0);
    EXPECT_DOUBLE_EQ(rate.Add(1'000'000, start + 1s), 1'000'000);
    EXPECT_DOUBLE_EQ(rate.Add(5'000'000, start + 2s), 2'500'000);
    // Older samples leave the window: only the last two seconds count.
    EXPECT_DOUBLE_EQ(rate.Add(9'000'000, start + 4s), 2'000'000);
    // A new stage counting from zero.
    EXPECT_EQ(rate.Add(10, start + 5s), 0);
}

// MB is 10^6 bytes: 120000000 shows as 120.0 with 40% of 300.0; the rate appears only when it is
// not zero, and a total of 0 shows only the bytes done.
TEST(ProgressRateTest, DescribesTheTransfer) {
    struct Case {
        uint64_t done, total;
        double rate;
        const char* text;
    } cases[] = {
        {120'000'000, 300'000'000, 35'200'000, "120.0 MB of 300.0 MB (40%), 35.2 MB/s"},
        {0, 300'000'000, 0, "0.0 MB of 300.0 MB (0%)"},
        {1'500'000, 0, 0, "1.5 MB"},
        {3'000'000'000, 3'000'000'000, 0, "3000.0 MB of 3000.0 MB (100%)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescribeTransfer(c.done, c.total, c.rate), c.text);
}
