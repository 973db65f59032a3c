// Relative paths of a description file, when Windows names the file.
#include "uploader/commandline/WorkshopItemFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The value between quotes, where a backslash is written as a pair.
std::string Quoted(const std::string& value) {
    // Doubles each backslash, so "C:\Items" is written as "C:\\Items" between the quotes.
    std::string quoted = "\"";
    for (const char ch : value) {
        quoted += ch == '\\' ? "\\\\" : std::string(1, ch);
    }
    return quoted + "\"";
}
}  // namespace

// Each value is used twice, as contentfolder and as value + "\preview.png", and both must resolve
// the same way; the files cover a drive with backslashes, a lowercase drive with slashes, mixed
// separators, a UNC share, a relative folder and the drive-relative "C:item.vdf", which gives
// "C:content".
TEST(WorkshopItemFileWindowsTest, RelativePathsStartAtTheFilesFolderInEveryWindowsForm) {
    struct Case {
        const char* file;
        const char* value;
        const char* resolved;
    };
    const Case cases[] = {
        {"C:\\Items\\Zo\xc3\xab\\item.vdf", "content", "C:\\Items\\Zo\xc3\xab\\content"},
        {"C:\\Items\\item.vdf", "ch\xc3\xa2teau maps\\content", "C:\\Items\\ch\xc3\xa2teau maps\\content"},
        {"c:/items/item.vdf", "content", "c:/items/content"},
        {"C:\\Items/sub\\item.vdf", "content", "C:\\Items/sub\\content"},
        {"\\\\server\\share\\item.vdf", "content", "\\\\server\\share\\content"},
        {"items\\item.vdf", "content", "items\\content"},
        {"C:item.vdf", "content", "C:content"},
        // Absolute values are kept as written, whatever the file's folder.
        {"C:\\Items\\item.vdf", "D:\\Other\\content", "D:\\Other\\content"},
        {"C:\\Items\\item.vdf", "\\\\server\\share\\content", "\\\\server\\share\\content"},
        {"C:\\Items\\item.vdf", "e:/content", "e:/content"},
    };
    for (const Case& c : cases) {
        const std::string text = "workshopitem { contentfolder " + Quoted(c.value) + " previewfile " +
                                 Quoted(std::string(c.value) + "\\preview.png") + " }";
        WorkshopItemDescription description;
        std::string problem;
        ASSERT_TRUE(WorkshopItemFile::Parse(text, c.file, description, problem)) << text << problem;
        // value_or("") turns a missing field into a failed comparison instead of an exception.
        EXPECT_EQ(description.fields.contentFolder.value_or(""), c.resolved) << c.file << " " << c.value;
        EXPECT_EQ(description.fields.previewFilePath.value_or(""), std::string(c.resolved) + "\\preview.png")
            << c.file << " " << c.value;
    }
}
