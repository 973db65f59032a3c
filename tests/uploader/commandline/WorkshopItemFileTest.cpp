// The item description file: a new item's id written back in place, and the size limit.
#include "uploader/commandline/WorkshopItemFile.h"

#include "engine/base/LogCapture.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// 4294967297 is 2^32 + 1, so an id cut to 32 bits anywhere on the way would read back as 1 and
// fail the parse check below.
constexpr uint64_t kId = 4294967297u;

// Each case writes kId into the text, compares the result byte for byte, then parses it again, so
// every written form must also be one the parser reads as kId; with no id present, a tab-indented
// quoted pair is inserted on the line after the opening brace's comment.
TEST(WorkshopItemFileTest, TheIdReplacesExactlyTheValueWhateverStandsAroundIt) {
    struct Case {
        const char* text;
        const char* expected;  // after the id is written back
    };
    const Case kCases[] = {
        {"workshopitem {\n\"publishedfileid\" \"0\"\n}", "workshopitem {\n\"publishedfileid\" \"4294967297\"\n}"},
        // A line comment straight after an unquoted value is read with it, and must stay a comment.
        {"workshopitem {\n\"publishedfileid\" 0// new\n}",
         "workshopitem {\n\"publishedfileid\" \"4294967297\"// new\n}"},
        {"workshopitem {\npublishedfileid 0 // new\n}", "workshopitem {\npublishedfileid \"4294967297\" // new\n}"},
        {"workshopitem { publishedfileid 0}", "workshopitem { publishedfileid \"4294967297\"}"},
        {"workshopitem { publishedfileid /* old */ 12}", "workshopitem { publishedfileid /* old */ \"4294967297\"}"},
        {"workshopitem { publishedfileid \"0\"/* x */title T}",
         "workshopitem { publishedfileid \"4294967297\"/* x */title T}"},
        // A value joined across a comment keeps the comment, and the brace in it that the block's
        // bounds count.
        {"workshopitem { publishedfileid 1/*{*/2\n}}", "workshopitem { publishedfileid \"4294967297\"/*{*/\n}}"},
        {"workshopitem { \"publishedfileid\"\"0\"}", "workshopitem { \"publishedfileid\"\"4294967297\"}"},
        // The last of two values is the one read.
        {"workshopitem { publishedfileid 5 publishedfileid 0}",
         "workshopitem { publishedfileid 5 publishedfileid \"4294967297\"}"},
        {"workshopitem {// no id\ntitle T\n}",
         "workshopitem {// no id\n\t\"publishedfileid\"\t\t\"4294967297\"\ntitle T\n}"},
    };
    LogCapture capture;
    for (const Case& c : kCases) {
        std::string text = c.text;
        std::string problem;
        // ASSERT ends the test at the first refusal, printing the input and the problem text.
        ASSERT_TRUE(WorkshopItemFile::SetPublishedFileId(text, "item.vdf", kId, problem)) << c.text << problem;
        EXPECT_EQ(text, c.expected) << c.text;
        WorkshopItemDescription description;
        // Parsing uses the same file name, and the value must come back as the full 64-bit id.
        ASSERT_TRUE(WorkshopItemFile::Parse(text, "item.vdf", description, problem)) << text << problem;
        EXPECT_EQ(description.publishedFileId, kId) << text;
    }
}

// The file at the limit is the body padded with spaces to exactly kMaxBytes and must be read; the
// other has kMaxBytes spaces after the body, so it is kMaxBytes + body.size() bytes, the size the
// message must report.
TEST(WorkshopItemFileTest, AFileOverTheLimitIsRefusedWithItsSizeBeforeItIsRead) {
    ScratchDirectory scratch;
    const std::string body = "workshopitem { title T }\n";
    const std::string atLimit =
        scratch.WriteFile("limit.vdf", body + std::string(WorkshopItemFile::kMaxBytes - body.size(), ' '));
    const std::string over = scratch.WriteFile("over.vdf", body + std::string(WorkshopItemFile::kMaxBytes, ' '));
    WorkshopItemDescription description;
    std::string problem;

    EXPECT_TRUE(WorkshopItemFile::Read(atLimit, description, problem)) << problem;
    EXPECT_FALSE(WorkshopItemFile::Read(over, description, problem));
    // The expected message spells out 65536, so this only matches while kMaxBytes is 65536.
    EXPECT_EQ(problem, over + ": the file is " + std::to_string(WorkshopItemFile::kMaxBytes + body.size()) +
                           " bytes; an item description file may be at most 65536 bytes.");
    // Writing the id is refused on the same size check, and the size check that follows shows the
    // file was left as it was.
    EXPECT_FALSE(WorkshopItemFile::WritePublishedFileId(over, kId, problem));
    EXPECT_EQ(ScratchDirectory::ReadFile(over).size(), WorkshopItemFile::kMaxBytes + body.size());
}
}  // namespace

// The folder is never created on disk and has UTF-8 letters, a space and a 300-character part, so
// Parse must resolve "content" against the file's folder from the name alone; the absolute preview
// path is kept unchanged.
TEST(WorkshopItemFileTest, RelativePathsStartAtTheFilesFolderWhateverItsName) {
    const std::string folder = "Zo\xc3\xab maps/ch\xc3\xa2teau/" + std::string(300, 'x') + "/";
    const std::string text = "workshopitem { contentfolder \"content\" previewfile \"/shared/previews/castle.png\" }";
    WorkshopItemDescription description;
    std::string problem;
    ASSERT_TRUE(WorkshopItemFile::Parse(text, folder + "item.vdf", description, problem)) << problem;
    EXPECT_EQ(description.fields.contentFolder, folder + "content");
    EXPECT_EQ(description.fields.previewFilePath, "/shared/previews/castle.png");
}
