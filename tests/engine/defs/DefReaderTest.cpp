#include "engine/defs/DefReader.h"

#include "tests/engine/defs/DefTestFixture.h"

#include "engine/console/Cvar.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class DefReaderTest : public DefTestFixture {};

// Each text is read as a whole file; the def "T" must end up with these pairs, and the log must
// be exactly the given text (empty: no message at all).
TEST_F(DefReaderTest, BodiesGiveTheirPairsAndMessages) {
    struct Case {
        const char* text;
        std::vector<std::string> pairs;
        const char* log;
    };
    const Case cases[] = {
        {"def T { key: value; key2 : value2; }", {"key=value", "key2=value2"}, ""},
        // ":" glued to the value makes one token where ":" is expected; the pair stays, empty.
        {"def T { key:value; }", {"key="}, "Error: test.def(1):  Expected token ':' and got ':value'.\n\n"},
        {"def T { a: \"a;b\"; }", {"a=a;b"}, ""},
        {"def T { a: a b c ; }", {"a=a b c"}, ""},
        {"def T { a: \"say \\\"hi\\\"\\tand\\\\\"; }", {"a=say \"hi\"\tand\\"}, ""},
        // An unquoted "//" drops the rest of its line; the value runs on to the next ";".
        {"def T {\n a: 1 // note; b: 2;\n c: 3;\n}", {"a=1 c: 3"}, ""},
        {"def T { a: 1; a: 2; }", {"a=1", "a=2"}, ""},
        {"def T { a: 1 }", {"a=1"}, "Error: test.def(1):  Expected token ';' and got ''.\n\n"},
        {"def T { a: 1;", {"a=1"}, "Error: test.def(1):  Missing '}' in def 'T'.\n"},
        {"def T;", {}, ""},
        {"def T { };\n;def U { };", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DefSystem system;
        m_log.Clear();
        system.AddDefFile("test.def", c.text);
        system.LinkAll();
        const std::shared_ptr<Def> def = system.FindDef("T");
        ASSERT_TRUE(def);
        EXPECT_EQ(Pairs(*def), c.pairs);
        EXPECT_EQ(LogText(), c.log);
    }
}

TEST_F(DefReaderTest, HeadersAndTheirMistakes) {
    struct Case {
        const char* text;
        const char* name;  // the top-level def read
        const char* parentName;
        const char* logged;  // a message the log must hold, or "" for none at all
    };
    const Case cases[] = {
        {"def Foo : Bar { }", "Foo", "Bar", ""},
        {"def Foo : Bar;", "Foo", "Bar", ""},
        {"def { a: 1; }", "unnamed", "", ""},
        {"def \"Two words\" { }", "Two words", "", ""},
        {"def Foo:Bar { }", "Foo", "", "test.def(1):  Missing ':' or '{' in def 'Foo'.\n"},
        {"def Foo : \"\" { }", "Foo", "", "test.def(1):  ':' specified but no inherit name\n"},
        {"def Foo : Bar baz { }", "Foo", "Bar", "test.def(1):  Missing ';' or '{'\n"},
        {"def Foo { a: 1;\n", "Foo", "", "test.def(1):  Missing '}' in def 'Foo'.\n"},
        {"def", "", "", "test.def(1):  Missing name in def\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DefSystem system;
        m_log.Clear();
        system.AddDefFile("test.def", c.text);
        ASSERT_EQ(system.GetMasterDefs().size(), 1u);
        const Def& def = *system.GetMasterDefs().begin()->second;
        EXPECT_EQ(def.m_name.Str(), c.name);
        EXPECT_EQ(def.m_parentName.Str(), c.parentName);
        if (*c.logged == '\0') {
            EXPECT_EQ(LogText(), "");
        } else {
            EXPECT_THAT(LogText(), HasSubstr(c.logged));
        }
    }
}

TEST_F(DefReaderTest, UnknownTopLevelTokensAreSkippedOneByOne) {
    Read("junk def A { } ; more");
    EXPECT_TRUE(Find("A"));
    EXPECT_EQ(LogText(),
              "Error: test.def(1):  Unknown token 'junk'.\n"
              "Error: test.def(1):  Unknown token 'more'.\n");
    EXPECT_EQ(ErrorCount(), 2u);
}

TEST_F(DefReaderTest, AByteOrderMarkIsGluedToTheFirstToken) {
    Read(
        "\xEF\xBB\xBF"
        "def A { }\ndef B { }");
    EXPECT_THAT(LogText(), HasSubstr("Unknown token '\xEF\xBB\xBF"
                                     "def'."));
    EXPECT_FALSE(Find("A"));
    EXPECT_TRUE(Find("B"));
}

// Bodies are cut by counting braces only, so a brace in a quoted value ends the body early.
TEST_F(DefReaderTest, ABraceInsideQuotesEndsTheBody) {
    Read("def T { a: \"x}y\"; b: 2; }");
    ASSERT_TRUE(Find("T"));
    EXPECT_THAT(Pairs(*Find("T")), ElementsAre("a=x"));
    EXPECT_THAT(LogText(), HasSubstr("Unknown token"));
}

TEST_F(DefReaderTest, MessagesNameTheLineInNestedBodies) {
    Read("// header\n\ndef A {\n  def B {\n    x 1;\n  }\n}\n");
    EXPECT_EQ(LogText(), "Error: test.def(5):  Expected token ':' and got '1'.\n\n");
    EXPECT_EQ(Find("A")->m_line, 3);
    EXPECT_EQ(Find("A.B")->m_line, 4);
}

TEST_F(DefReaderTest, NestedDefsHaveFullNamesAndOwners) {
    Read("def ScreenControllers { def Default { a: 1; } def Other { def Deep { } } }");
    const std::shared_ptr<Def> deep = Find("ScreenControllers.Other.Deep");
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->GetFullName(), "ScreenControllers.Other.Deep");
    EXPECT_EQ(deep->m_owner, Find("ScreenControllers.Other").get());
    EXPECT_THAT(ChildNames(*Find("ScreenControllers")), ElementsAre("Default", "Other"));
    EXPECT_EQ(LogText(), "");
}

TEST_F(DefReaderTest, ATopLevelDefReadAgainInOneLoadAddsToTheFirst) {
    struct Case {
        const char* text;
        std::vector<std::string> pairs;
        bool reported;
    };
    const Case cases[] = {
        {"def A { } def A { x: 1; }", {"x=1"}, false},
        {"def A { x: 1; } def A { y: 2; }", {"x=1", "y=2"}, true},
        {"def A { } def A : B { y: 2; }", {"y=2"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DefSystem system;
        m_log.Clear();
        system.AddDefFile("test.def", c.text);
        ASSERT_EQ(system.GetMasterDefs().size(), 1u);
        EXPECT_EQ(Pairs(*system.FindDef("A")), c.pairs);
        EXPECT_EQ(LogText().find("Found duplicate def 'A'") != std::string::npos, c.reported);
    }
}

// The report names the line where the repeated def's text ends.
TEST_F(DefReaderTest, ANestedDefReadTwiceIsReportedAndMerged) {
    Read("def O {\n def C { x: 1; }\n def C {\n y: 2;\n } }");
    EXPECT_THAT(ChildNames(*Find("O")), ElementsAre("C"));
    EXPECT_THAT(Pairs(*Find("O.C")), ElementsAre("x=1", "y=2"));
    EXPECT_THAT(LogText(), HasSubstr("test.def(5):  Found duplicate def 'O.C'"));
}

TEST_F(DefReaderTest, SameNamesMakeSeparateDefsWhenAllowed) {
    def_allowMultipleDefsWithSameName.m_value = true;
    Read("def A { x: 1; } def A { y: 2; }");
    def_allowMultipleDefsWithSameName.m_value = false;
    EXPECT_THAT(Pairs(*Find("A")), ElementsAre("y=2"));
    EXPECT_EQ(LogText(), "");
}

// A name that splits into no path pieces leads back to its owner, which must not become its own child.
TEST_F(DefReaderTest, ANestedNameWithoutPathPiecesMakesANewChild) {
    const std::string text = "def A { x: 1; def . { y: 2; } def \"\" { } }";
    Read(text);
    EXPECT_THAT(ChildNames(*Find("A")), ElementsAre(".", ""));
    m_system.ReloadDef(Find("A"), "test.def", text);

    const std::shared_ptr<Def> a = Find("A");
    EXPECT_THAT(Pairs(*a), ElementsAre("x=1"));
    EXPECT_EQ(a->m_owner, nullptr);
    for (const std::shared_ptr<Def>& child : a->m_children) {
        EXPECT_EQ(child->m_owner, a.get());
        EXPECT_TRUE(child->m_children.empty());
    }
}

TEST_F(DefReaderTest, ADefOutlivingItsOwnerIsLeftWithoutOne) {
    Read("def A { def B { b: 1; } }");
    const std::shared_ptr<Def> b = Find("A.B");
    def_allowMultipleDefsWithSameName.m_value = true;
    Read("def A { }");
    def_allowMultipleDefsWithSameName.m_value = false;
    EXPECT_EQ(b->m_owner, nullptr);
    EXPECT_EQ(b->GetFullName(), "B");
}

// Found by fuzz_defs: names that split into no path pieces make each read a new top-level def
// that takes the map entry of the last, so a re-read released an owner whose child lived on.
TEST_F(DefReaderTest, RereadingDefsWithoutPathPiecesReleasesNothingInUse) {
    const std::string text = "def . {;def C } def C { }def . { def C { def ";
    Read(text);
    m_system.ReloadDef(m_system.GetMasterDefs().begin()->second, "test.def", text);
    ASSERT_TRUE(Find("C"));
    // Walks the owner chain, which must hold only live defs.
    EXPECT_THAT(Find("C")->GetFullName(), ::testing::EndsWith("C"));
}

TEST_F(DefReaderTest, DefsNestedTooDeeplyAreSkippedWithOneMessage) {
    std::string text;
    const int levels = DefReader::kMaxNestingDepth + 20;
    for (int level = 0; level < levels; ++level) {
        text += "def L { ";
    }
    text += std::string(static_cast<size_t>(levels), '}');
    Read(text);

    std::string deepest = "L";
    for (int level = 1; level < DefReader::kMaxNestingDepth; ++level) {
        deepest += ".L";
    }
    EXPECT_TRUE(Find(deepest));
    EXPECT_FALSE(Find(deepest + ".L"));
    EXPECT_EQ(ErrorCount(), 1u);
    EXPECT_THAT(LogText(), HasSubstr("Def 'L' is nested more than 100 levels deep; it is skipped."));
}
