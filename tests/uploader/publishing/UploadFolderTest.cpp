// The per-item upload folder: private, emptied before each upload, never following links.
#include "uploader/publishing/UploadFolder.h"

#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
class UploadFolderTest : public ::testing::Test {
protected:
    void SetUp() override { m_directory.UseAsTemporaryDirectory(); }

    fs::path MakeMap(const std::string& name, const std::string& content) {
        fs::path path = m_directory.Path(name);
        std::ofstream(path) << content;
        return path;
    }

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
    std::string folder = UploadFolder::PrepareWithMap(42, MakeMap("level.map", "castle").string());
    std::string expected = m_directory.Path("tessel-" + std::to_string(geteuid())) + "/BrixWorkshopUploader/42/";
    EXPECT_EQ(folder, expected);
    EXPECT_EQ(folder, UploadFolder::GetPath(42));
    EXPECT_EQ(Names(folder), std::vector<std::string>{"level.map"});
    std::ifstream copy(folder + "level.map");
    std::string content;
    copy >> content;
    EXPECT_EQ(content, "castle");
}

TEST_F(UploadFolderTest, FolderHoldsOnlyTheMapOfTheLatestUpload) {
    std::string first = UploadFolder::PrepareWithMap(42, MakeMap("a.map", "one").string());
    fs::create_directories(first + "leftover/deeper");
    std::ofstream(first + "leftover/deeper/old.map") << "old";
    fs::permissions(first + "a.map", fs::perms::owner_read, fs::perm_options::replace);

    std::string second = UploadFolder::PrepareWithMap(42, MakeMap("b.map", "two").string());
    EXPECT_EQ(second, first);
    EXPECT_EQ(Names(second), std::vector<std::string>{"b.map"});
}

TEST_F(UploadFolderTest, ReadOnlyCopyLeftFromAnEarlierUploadIsReplaced) {
    std::string folder = UploadFolder::PrepareWithMap(7, MakeMap("level.map", "old").string());
    fs::permissions(folder + "level.map", fs::perms::owner_read, fs::perm_options::replace);
    ASSERT_EQ(UploadFolder::PrepareWithMap(7, MakeMap("level.map", "new").string()), folder);
    std::ifstream copy(folder + "level.map");
    std::string content;
    copy >> content;
    EXPECT_EQ(content, "new");
}

TEST_F(UploadFolderTest, NeverFollowsALinkInPlaceOfAFolder) {
    fs::path elsewhere = m_directory.Path("elsewhere");
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "precious.txt") << "keep";
    fs::path itemFolder = fs::path(UploadFolder::GetPath(5)).parent_path();
    fs::create_directories(itemFolder.parent_path());
    fs::create_directory_symlink(elsewhere, itemFolder);

    EXPECT_EQ(UploadFolder::PrepareWithMap(5, MakeMap("level.map", "x").string()), "");
    EXPECT_TRUE(fs::exists(elsewhere / "precious.txt"));
    EXPECT_FALSE(fs::exists(elsewhere / "level.map"));
}

TEST_F(UploadFolderTest, MissingMapFails) {
    EXPECT_EQ(UploadFolder::PrepareWithMap(9, m_directory.Path("absent.map")), "");
}
