// The upload folders: one per publication, private, owned through a lock, never following links.
#include "uploader/publishing/UploadFolder.h"

#include "platform/os/CurrentProcess.h"
#include "platform/os/FileLock.h"
#include "platform/os/TemporaryDirectory.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// SetUp makes the scratch directory the temporary directory, so every uploads path in these tests
// lies inside it.
class UploadFolderTest : public ::testing::Test {
protected:
    void SetUp() override { m_directory.UseAsTemporaryDirectory(); }

    fs::path MakeMap(const std::string& name, const std::string& content) {
        fs::path path = m_directory.Path(name);
        std::ofstream(path) << content;
        return path;
    }

    // Reads only the first whitespace-separated word, which is enough for the one-word map
    // contents used here.
    static std::string Read(const std::string& path) {
        std::ifstream file(path);
        std::string content;
        file >> content;
        return content;
    }
    // Sorted, so comparisons do not depend on the order the directory lists its entries.
    static std::vector<std::string> Names(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchDirectory m_directory{ScratchDirectory::Enter::Yes};
};
}  // namespace

TEST_F(UploadFolderTest, CopiesTheMapIntoTheItemsFolderUnderItsOwnName) {
    UploadFolder folder = UploadFolder::Create();
    ASSERT_TRUE(folder.IsHeld());
    // In the user's private folder of the temporary directory (named by platform/os).
    const std::string uploads = TemporaryDirectory::GetPath() + "BrixWorkshopUploader/";
    EXPECT_EQ(UploadFolder::GetUploadsPath(), uploads);
    // Two levels above uploads is the scratch directory: one level for BrixWorkshopUploader, one
    // for the private folder TemporaryDirectory makes in it.
    EXPECT_TRUE(fs::equivalent(fs::path(uploads) / ".." / "..", m_directory.Path())) << uploads;
    const std::string name = fs::path(folder.GetPath()).parent_path().filename().string();
    EXPECT_EQ(folder.GetPath(), uploads + name + "/");
    // The name begins with the process id, ending at the first '-'.
    EXPECT_EQ(name.substr(0, name.find('-')), std::to_string(CurrentProcess::GetId())) << "named after its process";
    // Creating a folder also creates a lock file beside it, named after the folder with ".lock".
    EXPECT_EQ(Names(uploads), (std::vector<std::string>{name, name + ".lock"}));

    ASSERT_TRUE(folder.CopyIn(MakeMap("level.map", "castle").string()));
    EXPECT_EQ(Names(folder.GetPath()), std::vector<std::string>{"level.map"});
    EXPECT_EQ(Read(folder.GetPath() + "level.map"), "castle");
}

// Two Create calls give two folders; Remove deletes the first with its lock file and gives up its
// hold, leaving the second and its map untouched.
TEST_F(UploadFolderTest, FolderHoldsOnlyTheMapOfTheLatestUpload) {
    UploadFolder first = UploadFolder::Create();
    ASSERT_TRUE(first.CopyIn(MakeMap("a.map", "one").string()));
    UploadFolder second = UploadFolder::Create();
    ASSERT_TRUE(second.CopyIn(MakeMap("b.map", "two").string()));
    EXPECT_NE(second.GetPath(), first.GetPath()) << "each publication has a folder of its own";
    EXPECT_EQ(Names(first.GetPath()), std::vector<std::string>{"a.map"});
    EXPECT_EQ(Names(second.GetPath()), std::vector<std::string>{"b.map"});

    const std::string firstPath = first.GetPath();
    EXPECT_TRUE(first.Remove());
    EXPECT_FALSE(first.IsHeld());
    EXPECT_FALSE(fs::exists(firstPath));
    EXPECT_FALSE(fs::exists(fs::path(firstPath).parent_path().string() + ".lock"));
    EXPECT_EQ(Names(second.GetPath()), std::vector<std::string>{"b.map"});
}

// The earlier copy is made owner-read-only, and copying a map of the same name must still replace
// its content.
TEST_F(UploadFolderTest, ReadOnlyCopyLeftFromAnEarlierUploadIsReplaced) {
    UploadFolder folder = UploadFolder::Create();
    ASSERT_TRUE(folder.CopyIn(MakeMap("level.map", "old").string()));
    fs::permissions(folder.GetPath() + "level.map", fs::perms::owner_read, fs::perm_options::replace);
    ASSERT_TRUE(folder.CopyIn(MakeMap("level.map", "new").string()));
    EXPECT_EQ(Read(folder.GetPath() + "level.map"), "new");
}

TEST_F(UploadFolderTest, NeverFollowsALinkInPlaceOfAFolder) {
    fs::path elsewhere = m_directory.Path("elsewhere");
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "precious.txt") << "keep";
    // parent_path drops the empty name after the trailing slash, giving the uploads folder itself,
    // whose place the link then takes.
    fs::path uploads = fs::path(UploadFolder::GetUploadsPath()).parent_path();
    fs::create_directories(uploads.parent_path());
    fs::create_directory_symlink(elsewhere, uploads);

    // With a link there, Create holds nothing, CopyIn and RemoveAbandoned fail, and the linked
    // folder keeps only its own file.
    UploadFolder folder = UploadFolder::Create();
    EXPECT_FALSE(folder.IsHeld());
    EXPECT_FALSE(folder.CopyIn(MakeMap("level.map", "x").string()));
    EXPECT_FALSE(UploadFolder::RemoveAbandoned());
    EXPECT_EQ(Names(elsewhere.string()), std::vector<std::string>{"precious.txt"});
}

TEST_F(UploadFolderTest, MissingMapFails) {
    UploadFolder folder = UploadFolder::Create();
    EXPECT_FALSE(folder.CopyIn(m_directory.Path("absent.map")));
}

// What ended runs left goes; what a live run holds (this process here, through its locks) stays,
// whatever the entry's name.
TEST_F(UploadFolderTest, RemoveAbandonedRemovesOnlyWhatNoLiveOwnerHolds) {
    // This process holds a live publication folder and item 42's lock, and both must survive the
    // cleanup.
    UploadFolder live = UploadFolder::Create();
    ASSERT_TRUE(live.CopyIn(MakeMap("level.map", "mine").string()));
    const FileLock item = UploadFolder::LockItem(42);
    ASSERT_TRUE(item.IsHeld());
    const std::string uploads = UploadFolder::GetUploadsPath();
    // Left by ended runs: a folder whose lock file nobody holds, a folder of an earlier version
    // of the program (per item, without a lock file), a folder moved aside to be removed, a lock
    // file alone.
    fs::create_directories(uploads + "1-1/deeper");
    std::ofstream(uploads + "1-1/deeper/old.map") << "old";
    std::ofstream(uploads + "1-1.lock");
    fs::create_directories(uploads + "77");
    std::ofstream(uploads + "77/old.map") << "old";
    // The leftover map is read-only, so removal has to cope with files it cannot write.
    fs::permissions(uploads + "77/old.map", fs::perms::owner_read, fs::perm_options::replace);
    fs::create_directories(uploads + ".removing-77-1-1");
    std::ofstream(uploads + "2-9.lock");

    // Removes the nested folder with its unheld lock, the lockless "77", the ".removing-" folder
    // and the lone "2-9.lock".
    EXPECT_TRUE(UploadFolder::RemoveAbandoned());

    const std::string liveName = fs::path(live.GetPath()).parent_path().filename().string();
    // LockItem(42) keeps its lock file, "item-42.lock", in the uploads folder too.
    EXPECT_EQ(Names(uploads), (std::vector<std::string>{liveName, liveName + ".lock", "item-42.lock"}));
    EXPECT_EQ(Read(live.GetPath() + "level.map"), "mine");
    EXPECT_TRUE(UploadFolder::LockItem(42).IsBusy()) << "the item's lock is still the holder's";
}

// Locks are per item: a second lock on 42 is busy while the first is held, 43 is free, and
// assigning an empty FileLock gives 42 up again.
TEST_F(UploadFolderTest, AnItemsLockKeepsItsPublicationsInTurn) {
    FileLock first = UploadFolder::LockItem(42);
    ASSERT_TRUE(first.IsHeld());
    EXPECT_TRUE(UploadFolder::LockItem(42).IsBusy());
    EXPECT_TRUE(UploadFolder::LockItem(43).IsHeld()) << "another item's publication goes on";
    first = FileLock();
    EXPECT_TRUE(UploadFolder::LockItem(42).IsHeld());
}
