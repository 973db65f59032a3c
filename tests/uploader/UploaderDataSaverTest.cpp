// Saving the remembered paths as they change: only the changed lines, a failure told once.
#include "uploader/UploaderDataSaver.h"

#include "engine/base/LogCapture.h"
#include "tests/support/ScratchDirectory.h"
#include "uploader/UploaderData.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
const char* const kDataFile = "BrixWorkshopUploaderData.txt";

std::string ReadDataFile() {
    std::ifstream file(kDataFile, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class UploaderDataSaverTest : public ::testing::Test {
protected:
    ScratchDirectory m_directory{ScratchDirectory::Enter::Yes};
    LogCapture m_log;
};

// Makes every write of more than a few bytes fail, even for the superuser, while it exists.
class SmallFileLimit {
public:
    SmallFileLimit() {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit small = m_previous;
        small.rlim_cur = 16;
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallFileLimit() {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};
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
    std::ofstream(kDataFile, std::ios::binary) << "3 \"/x.map\" \"/x.png\"\r\nnot a line\n";
    EXPECT_FALSE(UploaderDataSaver().Save({{4, {"/y.map", ""}}}));
    EXPECT_EQ(ReadDataFile(), "3 \"/x.map\" \"/x.png\"\n4 \"/y.map\" \"\"\n");
}

TEST_F(UploaderDataSaverTest, AFailureIsToldOnceWithTheFileAndTheReason) {
    std::ofstream(kDataFile, std::ios::binary) << "1 \"/kept.map\" \"\"\n";
    UploaderDataSaver saver;
    std::optional<std::string> firstProblem;
    std::optional<std::string> secondProblem;
    {
        SmallFileLimit limit;
        firstProblem = saver.Save({{2, {std::string(100, 'x'), ""}}});
        secondProblem = saver.Save({{2, {std::string(100, 'y'), ""}}});
    }
    ASSERT_TRUE(firstProblem);
    // The file's absolute path, so the user can find it whatever the working directory.
    EXPECT_NE(firstProblem->find(" /"), std::string::npos) << *firstProblem;
    EXPECT_NE(firstProblem->find(std::string("/") + kDataFile + ":"), std::string::npos) << *firstProblem;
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
