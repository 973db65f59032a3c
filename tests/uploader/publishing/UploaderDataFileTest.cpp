// Where the uploader's data file is kept, and its first save there.
#include "uploader/publishing/UploaderDataFile.h"

#include "engine/base/Paths.h"
#include "tests/support/UploaderDataFixture.h"
#include "uploader/publishing/UploaderData.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
class UploaderDataFileTest : public UploaderDataFixture {
protected:
    // Puts the data file back to its plain name after each test, so a path that a test gave to Use
    // does not reach later tests in the same process.
    ~UploaderDataFileTest() override { UploaderDataFile::Use(UploaderDataFile::kName); }

    // All three folders lie in the fixture's scratch directory, and only the working one is
    // created, so Choose may be given program and user folders that do not exist.
    const std::string m_working = m_directory.Path("working");
    const std::string m_program = m_directory.Path("program");
    const std::string m_user = m_directory.Path("user data");
};
}  // namespace

// Traced cases: when the working directory is the program's folder, with or without a trailing
// slash on the program path, the file goes there. Otherwise it goes to the user data folder, or to
// the working directory when no user folder is given.
TEST_F(UploaderDataFileTest, TheWorkingDirectorysFileWhenThereOrInTheProgramsFolderElseTheUsers) {
    std::filesystem::create_directories(m_working);
    const std::string inWorking = JoinPath(m_working, UploaderDataFile::kName);
    const std::string inUser = JoinPath(m_user, UploaderDataFile::kName);
    struct Case {
        const char* what;
        std::string working;
        std::string program;
        std::string user;
        std::string expected;
    };
    const Case cases[] = {
        {"started elsewhere", m_working, m_program, m_user, inUser},
        {"the program's folder", m_program, m_program, m_user, JoinPath(m_program, UploaderDataFile::kName)},
        {"the program's folder with a separator", m_program, m_program + "/", m_user,
         JoinPath(m_program, UploaderDataFile::kName)},
        {"a program folder the system cannot tell", m_working, "", m_user, inUser},
        {"no user data folder", m_working, m_program, "", inWorking},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UploaderDataFile::Choose(c.working, c.program, c.user), c.expected) << c.what;
    }

    // A file already in the working directory is kept, wherever the program is.
    m_directory.WriteFile("working/" + std::string(UploaderDataFile::kName), "7 \"a\" \"b\"\n");
    EXPECT_EQ(UploaderDataFile::Choose(m_working, m_program, m_user), inWorking);
}

TEST_F(UploaderDataFileTest, TheFirstSaveMakesTheUsersFolderAndTheNextRunReadsIt) {
    // The file's own folder does not exist yet, so the first save has to create it.
    const std::string file = JoinPath(m_user + "/brix-workshop-uploader", UploaderDataFile::kName);
    UploaderDataFile::Use(file);

    std::string problem;
    // A false result comes with problem filled in, and the message prints it.
    ASSERT_TRUE(UpdateUploaderData({{12, {"/maps/a.map", "/maps/a.png"}}}, problem)) << problem;
    EXPECT_EQ(ScratchDirectory::ReadFile(file), "12 \"/maps/a.map\" \"/maps/a.png\"\n");
    ItemPathsMap read;
    LoadUploaderData(read);
    EXPECT_EQ(read[12].previewImageFilePath, "/maps/a.png");
    // Nothing went to the working directory.
    EXPECT_FALSE(std::filesystem::exists(UploaderDataFile::kName));
    EXPECT_EQ(m_log.GetText(), "");
}
