// Saving the remembered paths as they change: only the changed lines, a failure told once.
#include "uploader/publishing/UploaderDataSaver.h"

#include "engine/base/Paths.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/UploaderDataFixture.h"
#include "uploader/publishing/UploaderData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using UploaderDataSaverTest = UploaderDataFixture;
}  // namespace

TEST_F(UploaderDataSaverTest, TwoWindowsKeepEachOthersLines) {
    UploaderDataSaver first;
    UploaderDataSaver second;
    EXPECT_FALSE(first.Save({{5, {"/a/five.map", "/a/five.png"}}}));
    EXPECT_FALSE(second.Save({{9, {"/b/nine.map", ""}}}));
    // The first window changes its own item again; the second window's line stays.
    EXPECT_FALSE(first.Save({{5, {"/a/five-v2.map", "/a/five.png"}}}));
    EXPECT_EQ(ReadDataFile(), "5 \"/a/five-v2.map\" \"/a/five.png\"\n9 \"/b/nine.map\" \"\"\n");
}

TEST_F(UploaderDataSaverTest, LinesOfUnknownItemsAreKeptAsTheyRead) {
    WriteDataFile("3 \"/x.map\" \"/x.png\"\r\nnot a line\n");
    EXPECT_FALSE(UploaderDataSaver().Save({{4, {"/y.map", ""}}}));
    EXPECT_EQ(ReadDataFile(), "3 \"/x.map\" \"/x.png\"\n4 \"/y.map\" \"\"\n");
}

TEST_F(UploaderDataSaverTest, AFailureIsToldOnceWithTheFileAndTheReason) {
    WriteDataFile("1 \"/kept.map\" \"\"\n");
    UploaderDataSaver saver;
    std::optional<std::string> firstProblem;
    std::optional<std::string> secondProblem;
    {
        FileSizeLimit limit(16);
        firstProblem = saver.Save({{2, {std::string(100, 'x'), ""}}});
        secondProblem = saver.Save({{2, {std::string(100, 'y'), ""}}});
    }
    ASSERT_TRUE(firstProblem);
    // The file's absolute path, so the user can find it whatever the working directory.
    const std::string absolute = JoinPath(GetWorkingDirectory(), kDataFile);
    ASSERT_TRUE(IsAbsolutePath(absolute));
    EXPECT_NE(firstProblem->find(" " + absolute + ": "), std::string::npos) << *firstProblem;
    EXPECT_NE(firstProblem->find("File too large"), std::string::npos) << *firstProblem;
    EXPECT_FALSE(secondProblem);
    EXPECT_EQ(ReadDataFile(), "1 \"/kept.map\" \"\"\n");
}

TEST_F(UploaderDataSaverTest, NothingChangedWritesNothing) {
    EXPECT_FALSE(UploaderDataSaver().Save({}));
    EXPECT_TRUE(m_directory.ListNames().empty());
}

// Closing the window writes the file even when nothing changed, keeping what another window saved.
TEST_F(UploaderDataSaverTest, SavingAtCloseWritesTheFileEvenWhenNothingChanged) {
    EXPECT_FALSE(UploaderDataSaver().SaveAtClose({}));
    EXPECT_EQ(m_directory.ListNames(), std::vector<std::string>{kDataFile});
    EXPECT_FALSE(UploaderDataSaver().Save({{3, {"/three.map", ""}}}));
    EXPECT_FALSE(UploaderDataSaver().SaveAtClose({}));
    EXPECT_EQ(ReadDataFile(), "3 \"/three.map\" \"\"\n");
}
