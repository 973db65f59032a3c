// Tests of content links on POSIX: symbolic links and a FIFO in the submitted folder.
#include "tests/platform/steam/workshop/WorkshopTest.h"

#include <sys/stat.h>
#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The folder holds a real file, a link to the folder itself, absolute and relative links leading
// outside, an in-folder alias, a FIFO and a link to it. Only level.map and alias.map are stored.
TEST_F(WorkshopTest, ContentLinksAreFollowedOnlyToFilesInsideTheFolder) {
    ASSERT_TRUE(StartSession());
    const PublishedFileId_t id = CreateItem();
    const std::string content = WorkPath("linked");
    MakeFile("linked/level.map", 100);
    const std::string outside = MakeFile("outside-secret.txt", 50);
    // This link points back at its own folder, so following folder links would recurse without
    // end.
    fs::create_directory_symlink(WorkPath("linked"), WorkPath("linked/loop"));
    fs::create_symlink(outside, WorkPath("linked/escape"));
    fs::create_symlink("../outside-secret.txt", WorkPath("linked/relative-escape"));
    fs::create_symlink("level.map", WorkPath("linked/alias.map"));
    ASSERT_EQ(mkfifo(WorkPath("linked/pipe").c_str(), 0600), 0);
    // Opening a FIFO to read waits for a writer: followed, it would hang the upload worker.
    fs::create_symlink("pipe", WorkPath("linked/pipe-link"));
    Submission submission;
    submission.content = content;
    ASSERT_EQ(Submit(id, submission), k_EResultOK);

    steamlocal::Store store;
    ASSERT_TRUE(store.Open(m_dataDirectory, false));
    const std::optional<steamlocal::ItemRecord> item = steamlocal::WorkshopStore(store).Find(id);
    ASSERT_TRUE(item);
    std::vector<std::string> stored;
    // The stored copy is walked. Every entry must be a plain file, so alias.map was copied as a
    // file rather than kept as a link.
    for (const auto& entry : fs::recursive_directory_iterator(store.PathOf(item->contentDir))) {
        stored.push_back(entry.path().filename().string());
        EXPECT_TRUE(entry.is_regular_file() && !entry.is_symlink()) << entry.path();
    }
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, (std::vector<std::string>{"alias.map", "level.map"}));
    // The 100 bytes of level.map plus the 100 of its alias copy give 200.
    EXPECT_EQ(item->contentSize, 200u);
}

}  // namespace
