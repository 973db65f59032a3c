// Reading and writing the uploader's data file.
#include "uploader/publishing/UploaderData.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/UploaderDataFixture.h"

#include <gtest/gtest.h>

namespace {
class UploaderDataTest : public UploaderDataFixture {
protected:
    // Writes the text as the data file and loads it into a fresh map, so each case sees only its
    // own entries.
    static ItemPathsMap LoadFromText(const std::string& text) {
        WriteDataFile(text);
        ItemPathsMap itemPaths;
        LoadUploaderData(itemPaths);
        return itemPaths;
    }
};
}  // namespace

// Entries come out sorted by id, 3 before 20. An item with no paths still writes two empty quoted
// strings.
TEST_F(UploaderDataTest, SavesEntriesInIdOrderWithQuotedPaths) {
    SaveUploaderData({{20, {"/maps/a.map", ""}}, {3, {}}});
    EXPECT_EQ(ReadDataFile(), "3 \"\" \"\"\n20 \"/maps/a.map\" \"\"\n");
    EXPECT_EQ(m_log.GetText(), "");
}

// Saving an empty map truncates an existing file to nothing instead of leaving the old lines.
TEST_F(UploaderDataTest, EmptyMapWritesAnEmptyFile) {
    WriteDataFile("7 \"a\" \"b\"\n");
    SaveUploaderData({});
    EXPECT_EQ(ReadDataFile(), "");
}

TEST_F(UploaderDataTest, EveryPathReadsBackExactly) {
    // Quotes, backslashes, tabs and line breaks inside paths, text that looks like comments, and
    // the largest 64-bit id, 18446744073709551615, must all survive a save and a load unchanged.
    const ItemPathsMap saved = {
        {1, {"/home/me/My Maps/castle.map", "/home/me/preview.png"}},
        {2, {"C:\\maps\\new\\town.map", "quote\"in\"name.png"}},
        {3, {"line\nbreak\tand\rreturn", "trailing backslash\\"}},
        {18446744073709551615ull, {"//not a comment", "/* nor this */"}},
    };
    SaveUploaderData(saved);
    ItemPathsMap loaded;
    LoadUploaderData(loaded);
    EXPECT_EQ(loaded.size(), saved.size());
    for (const auto& [id, paths] : saved) {
        EXPECT_EQ(loaded[id].mapFilePath, paths.mapFilePath) << id;
        EXPECT_EQ(loaded[id].previewImageFilePath, paths.previewImageFilePath) << id;
    }
    EXPECT_EQ(m_log.GetText(), "");
}

// The paths a user picks on Windows come back exactly, on whichever system the file is read.
TEST_F(UploaderDataTest, WindowsPathsReadBackExactly) {
    const ItemPathsMap saved = {
        {1, {"C:\\Maps\\Zo\xc3\xab\\map", "c:/maps/ch\xc3\xa2teau/preview.png"}},
        {2, {"\\\\server\\share\\My Maps\\castle.map", "\\\\?\\D:\\" + std::string(300, 'x') + "\\p.png"}},
        {3, {"C:castle.map", "maps\\old/castle.png"}},
    };
    SaveUploaderData(saved);
    ItemPathsMap loaded;
    LoadUploaderData(loaded);
    EXPECT_EQ(loaded.size(), saved.size());
    for (const auto& [id, paths] : saved) {
        EXPECT_EQ(loaded[id].mapFilePath, paths.mapFilePath) << id;
        EXPECT_EQ(loaded[id].previewImageFilePath, paths.previewImageFilePath) << id;
    }
    EXPECT_EQ(m_log.GetText(), "");
}

// An odd number of quotes in a path must not let the quote run into the next entry's line.
TEST_F(UploaderDataTest, APathWithAQuoteKeepsTheNextEntry) {
    // Each case puts an odd or escaped quote at the end of a path. A reader that paired quotes
    // wrongly would swallow the following entry, and the sizes would differ.
    const ItemPathsMap cases[] = {
        {{30, {"/home/u/maps/a\"b.map", ""}}, {40, {"/home/u/maps/town.map", ""}}},
        {{1, {"a.map", "\""}}, {2, {"b.map", "b.png"}}, {3, {"c\\\"", "\\"}}},
        {{5, {"\\\"\n\"", "x"}}, {6, {"//", "\\"}}},
    };
    for (const ItemPathsMap& saved : cases) {
        SaveUploaderData(saved);
        ItemPathsMap loaded;
        LoadUploaderData(loaded);
        // Streaming the file's text into the message shows how the awkward path was written when a
        // check fails.
        EXPECT_EQ(loaded.size(), saved.size()) << ReadDataFile();
        for (const auto& [id, paths] : saved) {
            EXPECT_EQ(loaded[id].mapFilePath, paths.mapFilePath) << ReadDataFile();
            EXPECT_EQ(loaded[id].previewImageFilePath, paths.previewImageFilePath) << ReadDataFile();
        }
    }
    EXPECT_EQ(m_log.GetText(), "");
}

TEST_F(UploaderDataTest, ReadsLinesOfEveryShape) {
    struct Case {
        const char* text;
        ItemPathsMap expected;
    };
    // Traced: CRLF endings read like LF. Unquoted fields split at spaces, so "/my maps/a.map"
    // yields "/my" and "maps/a.map" and the third word is dropped. Id 0, a non-numeric or missing
    // id, and blank lines give nothing. A repeated id keeps the last line, and a bare id gives
    // empty paths. Letters after the digits and extra fields are ignored. A 20-digit id past the
    // 64-bit range is dropped.
    const Case cases[] = {
        {"5 \"/a.map\" \"/a.png\"\r\n6 \"/b.map\" \"\"\r\n", {{5, {"/a.map", "/a.png"}}, {6, {"/b.map", ""}}}},
        {"5 /a.map /a.png\n", {{5, {"/a.map", "/a.png"}}}},
        {"5 /my maps/a.map /a.png\n", {{5, {"/my", "maps/a.map"}}}},
        {"0 \"/a.map\" \"\"\nabc \"/a.map\" \"\"\n \"/a.map\" \"\"\n\n", {}},
        {"9 \"/old.map\" \"\"\n9 \"/new.map\" \"/new.png\"\n", {{9, {"/new.map", "/new.png"}}}},
        {"9\n", {{9, {"", ""}}}},
        {"12abc \"/x.map\" \"/x.png\" \"extra\"\n", {{12, {"/x.map", "/x.png"}}}},
        {"99999999999999999999 \"/too/big.map\" \"\"\n", {}},
    };
    for (const Case& c : cases) {
        ItemPathsMap loaded = LoadFromText(c.text);
        EXPECT_EQ(loaded.size(), c.expected.size()) << c.text;
        for (const auto& [id, paths] : c.expected) {
            EXPECT_EQ(loaded[id].mapFilePath, paths.mapFilePath) << c.text;
            EXPECT_EQ(loaded[id].previewImageFilePath, paths.previewImageFilePath) << c.text;
        }
    }
}

TEST_F(UploaderDataTest, FilesWithUnescapedBackslashesStillRead) {
    // Backslashes not written as escapes are taken literally, so a plain Windows path still loads,
    // and a warning naming the escape reaches the log.
    ItemPathsMap loaded = LoadFromText("4 \"C:\\maps\\castle.map\" \"C:\\maps\\castle.png\"\n");
    EXPECT_EQ(loaded[4].mapFilePath, "C:\\maps\\castle.map");
    EXPECT_EQ(loaded[4].previewImageFilePath, "C:\\maps\\castle.png");
    EXPECT_NE(m_log.GetText().find("Invalid escape sequence '\\m' found."), std::string::npos);
}

// On this system a backslash is part of a name and "C:" is a folder: a path is made absolute and
// otherwise kept as given, so it still names the file the user chose.
TEST_F(UploaderDataTest, RememberedPathsAreAbsoluteAndKeepEveryByte) {
    // The expected results take the scratch directory as the working directory. An empty path
    // becomes that directory itself, with its trailing slash.
    const std::string cwd = m_directory.Path() + "/";
    const std::pair<std::string, std::string> cases[] = {
        {"maps\\castle.map", cwd + "maps\\castle.map"},
        {"/home/me/old\\maps//castle.map", "/home/me/old\\maps//castle.map"},
        {"C:\\maps\\castle.map", cwd + "C:\\maps\\castle.map"},
        {"\\\\server\\share.map", cwd + "\\\\server\\share.map"},
        {"", cwd},
    };
    for (const auto& [given, remembered] : cases) {
        EXPECT_EQ(RememberedPath(given), remembered) << given;
    }
}

// An absent file is not treated as an error: there are no entries and no warning.
TEST_F(UploaderDataTest, MissingFileGivesNoEntriesAndNoMessage) {
    ItemPathsMap loaded;
    LoadUploaderData(loaded);
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(m_log.GetText(), "");
}

TEST_F(UploaderDataTest, FailedSaveKeepsThePreviousFile) {
    WriteDataFile("1 \"/kept.map\" \"\"\n");
    {
        // The limit makes the write fail part-way.
        FileSizeLimit limit(64);
        // The single entry is over 1000 bytes against a 64-byte limit, so the write cannot
        // complete.
        SaveUploaderData({{1, {std::string(1000, 'x'), ""}}});
    }

    // The old content survives, exactly one warning is logged, and only the data file is left in
    // the directory, so no partly written copy remains.
    EXPECT_EQ(ReadDataFile(), "1 \"/kept.map\" \"\"\n");
    EXPECT_EQ(m_log.GetText(), "Warning: Couldn't write out BrixWorkshopUploader data file.\n");
    EXPECT_EQ(m_directory.ListNames(), std::vector<std::string>{kDataFile});
}
