/*
 * Tests DefSystem::WriteDef, which puts a def's text both into a file on disk and into the loaded
 * defs. A new nested def goes just before its owner's closing brace, and an existing def is
 * replaced in place in the file it came from. A new top-level def gets a new file, and a path that
 * cannot be written changes nothing. Files are written with WriteFile and compared byte for byte
 * through ReadFile, with relative paths resolved in the fixture's scratch directory. Table tests
 * check which text counts as the def's own and that names and values survive a write and a
 * re-read, and the last test calls DefWriter::LocateDefText directly.
 */
#include "engine/defs/DefWriter.h"

#include "engine/base/Parser.h"
#include "engine/base/QuoteText.h"
#include "engine/defs/DefReader.h"

#include "tests/engine/defs/DefTestFixture.h"
#include "tests/support/ScratchDirectory.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Missing parent directories are created first, so a path like "def/fonts.def" can be written into
// an empty scratch directory.
void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::path target(path);
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path());
    }
    // Binary mode keeps "\n" as it is, so the expected texts below compare exactly on every
    // platform.
    std::ofstream(target, std::ios::binary) << text;
}

std::string ReadFile(const std::string& path) {
    // Binary mode again, so any "\r\n" written by the code under test shows up in comparisons
    // instead of being translated.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rest text an object writer produces below an owner: port lines at two tabs.
std::string RestText(const std::string& key, const std::string& value) {
    // For example, RestText("size", "12") gives " {\n\t\tsize: \"12\";\n\t};", which is the body
    // text WriteDef expects after the def's name.
    return " {\n\t\t" + key + ": " + QuoteText(value) + ";\n\t};";
}

}  // namespace

class DefWriterTest : public DefTestFixture {
protected:
    // Enter::Yes makes the relative paths used by every test below land inside this scratch
    // directory.
    ScratchDirectory m_directory{ScratchDirectory::Enter::Yes};
};

TEST_F(DefWriterTest, ANewNestedDefGoesBeforeItsOwnersClosingBrace) {
    WriteFile("def/fonts.def", "def Fonts {\n}\n");
    m_system.LoadAllDefs();
    // The arguments are the old name, the new name, the file, the text after the name, and the
    // owner. Fonts has no Arial yet, so this inserts a new def.
    ASSERT_TRUE(m_system.WriteDef("Arial", "Arial", "def/fonts.def", RestText("size", "12"), Find("Fonts").get()));
    // The new text goes directly before the owner's "}", after a blank line and one tab of indent,
    // so the owner's brace follows "};" on the same line.
    EXPECT_EQ(ReadFile("def/fonts.def"), "def Fonts {\n\n\tdef Arial {\n\t\tsize: \"12\";\n\t};}\n");
    ASSERT_TRUE(Find("Fonts.Arial"));
    EXPECT_EQ(Find("Fonts.Arial")->GetValue("size"), "12");
    EXPECT_EQ(LogText(), "");
}

TEST_F(DefWriterTest, AnExistingDefIsReplacedInItsOwnFileAndTheRestIsKept) {
    const std::string before =
        "// fonts\ndef Fonts {\n\t// the menu font\n\tdef Arial {\n\t\tsize: \"12\";\n\t};\n"
        "\tdef Other { o: 1; }\n}\n";
    WriteFile("def/fonts.def", before);
    m_system.LoadAllDefs();
    const std::shared_ptr<Def> arial = Find("Fonts.Arial");

    ASSERT_TRUE(m_system.WriteDef("Arial", "Arial", "elsewhere.def", RestText("size", "14"), Find("Fonts").get()));
    std::string expected = before;
    // Only "12" becomes "14"; the comments, the layout and the sibling Other must stay byte for
    // byte the same.
    expected.replace(expected.find("12"), 2, "14");
    EXPECT_EQ(ReadFile("def/fonts.def"), expected);
    EXPECT_FALSE(std::filesystem::exists("elsewhere.def"));
    // The same shared_ptr comes back, so the write updates the existing Def object rather than
    // making a new one.
    EXPECT_EQ(Find("Fonts.Arial"), arial);
    EXPECT_EQ(arial->GetValue("size"), "14");
    EXPECT_EQ(Find("Fonts.Other")->GetValue("o"), "1");
    EXPECT_EQ(LogText(), "");
}

TEST_F(DefWriterTest, ARenamedDefReplacesTheOldOne) {
    WriteFile("def/fonts.def", "def Fonts {\n\tdef Arial {\n\t\tsize: \"12\";\n\t};\n}\n");
    m_system.LoadAllDefs();
    // Old name Arial and new name Helvetica: the old header is replaced, and the old path no
    // longer resolves afterwards.
    ASSERT_TRUE(m_system.WriteDef("Arial", "Helvetica", "def/fonts.def", RestText("size", "12"), Find("Fonts").get()));
    EXPECT_EQ(ReadFile("def/fonts.def"), "def Fonts {\n\tdef Helvetica {\n\t\tsize: \"12\";\n\t};\n}\n");
    EXPECT_FALSE(Find("Fonts.Arial"));
    EXPECT_EQ(Find("Fonts.Helvetica")->GetValue("size"), "12");
}

TEST_F(DefWriterTest, ANewTopLevelDefMakesANewFile) {
    // Base exists only in memory, yet New can inherit from it. Pairs lists New's own "a" first and
    // then the inherited "b".
    m_system.CreateDef("Base", "", "base.def", "b: 1;", nullptr);
    ASSERT_TRUE(m_system.WriteDef("New", "New", "new.def", " : Base {\n\ta: \"1\";\n};", nullptr));
    // The file text is "def " plus the name plus the rest text plus a newline.
    EXPECT_EQ(ReadFile("new.def"), "def New : Base {\n\ta: \"1\";\n};\n");
    EXPECT_EQ(LogText(), "DefSystem::WriteDef: Creating new def file 'new.def'.\n");
    EXPECT_THAT(Pairs(*Find("New")), ElementsAre("a=1", "b=1"));
    EXPECT_TRUE(m_system.FindDefFile("new.def"));
}

TEST_F(DefWriterTest, AFileThatCannotBeWrittenChangesNothing) {
    // WriteDef does not create the missing directories, so the write fails before any def or file
    // is registered.
    EXPECT_FALSE(m_system.WriteDef("X", "X", "no/such/dir/x.def", " {\n};", nullptr));
    EXPECT_FALSE(Find("X"));
    EXPECT_TRUE(m_system.GetFiles().empty());
    EXPECT_THAT(LogText(), HasSubstr("Error: DefSystem::WriteDef: Could not write def file 'no/such/dir/x.def'.\n"));
}

// Where the def's old text ends, and whose text is replaced, for the headers a file may hold.
TEST_F(DefWriterTest, OnlyTheDefsOwnTextIsReplaced) {
    struct Case {
        const char* before;
        const char* owner;  // the owner's path, or "" for a top-level def
        const char* after;
        const char* logged;
    };
    const Case cases[] = {
        // A def without a body is reported and its header alone is replaced.
        {"def Foo;\ndef Bar { b: 1; }\n", "", "def Foo {\n};\ndef Bar { b: 1; }\n", "DefSystem::WriteDef: Expected {"},
        {"def Foo : Bar;\ndef Bar { b: 1; }\n", "", "def Foo {\n};\ndef Bar { b: 1; }\n",
         "Expected token '{' and got ';'"},
        // Only a ";" right after the closing brace belongs to the def's text.
        {"def Foo { }def Bar { }", "", "def Foo {\n};def Bar { }", ""},
        {"def Foo { };\ndef Bar { }", "", "def Foo {\n};\ndef Bar { }", ""},
        // A def of the same name outside the owner's body is not the one written.
        {"def Foo { a: 1; }\ndef Owner {\n\tdef Foo { };\n}\n", "Owner",
         "def Foo { a: 1; }\ndef Owner {\n\tdef Foo {\n};\n}\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // A fresh DefSystem for each case, so defs loaded by earlier cases cannot match "Foo" or
        // the owner.
        DefSystem system;
        m_log.Clear();
        WriteFile("case.def", c.before);
        system.LoadDefFile("case.def");
        // Clearing after the load means that only messages from WriteDef are checked. The two
        // bodiless cases may also log while loading.
        m_log.Clear();
        // An empty owner string means a top-level def, which is passed as nullptr.
        Def* owner = *c.owner != '\0' ? system.FindDef(c.owner).get() : nullptr;
        ASSERT_TRUE(system.WriteDef("Foo", "Foo", "case.def", " {\n};", owner));
        EXPECT_EQ(ReadFile("case.def"), c.after);
        if (*c.logged == '\0') {
            EXPECT_EQ(LogText(), "");
        } else {
            EXPECT_THAT(LogText(), HasSubstr(c.logged));
        }
    }
}

// Whatever the format can hold comes back unchanged after a write and a re-read.
TEST_F(DefWriterTest, WrittenNamesAndValuesReadBackUnchanged) {
    struct Case {
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"Plain", "plain"},
        {"Quotes", "with \"quotes\" inside"},
        {"Backslash", "C:\\maps\\new\\"},
        {"Semicolon", "a;b; c"},
        {"Lines", "two\nlines\r\nand\ta tab"},
        {"Comments", "// not a comment /* nor this */"},
        {"Braces", "{balanced {braces}}"},
        {"Colon", "key: value"},
        {"Two words", "name with a space"},
        {"quo\"te", "name with a quote"},
        {"a:b", "name with a colon"},
        {"semi;", "name with a semicolon"},
        {"sl//ash", "name with a comment start"},
        {"back\\slash", "name with a backslash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            DefSystem system;
            m_log.Clear();
            std::filesystem::remove("values.def");
            ASSERT_TRUE(
                system.WriteDef(c.name, c.name, "values.def", " {\n\tv: " + QuoteText(c.value) + ";\n};", nullptr));
            // The block ends the writing DefSystem before the reader loads, so the second check
            // sees only what reached the file.
            ASSERT_TRUE(system.FindDef(c.name));
            EXPECT_EQ(system.FindDef(c.name)->GetValue("v"), c.value);
        }
        DefSystem reader;
        reader.LoadDefFile("values.def");
        ASSERT_TRUE(reader.FindDef(c.name));
        EXPECT_EQ(reader.FindDef(c.name)->GetValue("v"), c.value);
        // The capture holds messages from both the writer and the reader, so this also proves the
        // re-read logged nothing.
        EXPECT_EQ(LogText(), "DefSystem::WriteDef: Creating new def file 'values.def'.\n");
    }
}

TEST_F(DefWriterTest, LocatingNestedTextThroughTheOwnerChain) {
    const std::string text = "def A { def X { } }\ndef Outer {\n\tdef Inner {\n\t\tk: v;\n\t\tdef X { }\n\t}\n}\n";
    DefSystem system;
    system.AddDefFile("locate.def", text);
    const std::shared_ptr<Def> inner = system.FindDef("Outer.Inner");
    ASSERT_TRUE(inner);

    Parser parser(text, "locate.def", DefReader::kDelimiters, PARSER_PUNCTUATION);
    // "x" finds the def named X, so names match without regard to case. Only the owner chain Outer
    // then Inner is searched: X inside A does not count, and the depth is 2.
    const DefWriter::Location found = DefWriter::LocateDefText(parser, "x", inner.get());
    EXPECT_EQ(found.depth, 2);
    ASSERT_TRUE(found.IsFound());
    // start and end bound exactly the def's text, from "def" to its closing brace.
    EXPECT_EQ(text.substr(static_cast<size_t>(found.start), static_cast<size_t>(found.end - found.start)), "def X { }");

    // Each search gets its own Parser over the same text.
    Parser again(text, "locate.def", DefReader::kDelimiters, PARSER_PUNCTUATION);
    const DefWriter::Location missing = DefWriter::LocateDefText(again, "Y", inner.get());
    EXPECT_FALSE(missing.IsFound());
    // For a missing def, insertAt is the position of Inner's closing "}". text.find("\t}") finds
    // the tab before it, and adding 1 moves onto the brace.
    EXPECT_EQ(missing.insertAt, static_cast<int>(text.find("\t}")) + 1);
}
