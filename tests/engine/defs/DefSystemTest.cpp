/*
 * Tests DefSystem on parsed def text. It covers how pairs are inherited through parent links,
 * dotted-path lookup, missing and circular parents, child lookup, reloading whole files or single
 * defs, creating defs at run time and loading from disk. Tests work through the DefTestFixture
 * helpers and its m_system and m_log. Tests that read files enter a ScratchDirectory and write the
 * files with WriteFile first. def_allowMultipleDefsWithSameName is process-wide, so tests set it
 * only around the read that needs it and clear it right after.
 */
#include "engine/defs/DefSystem.h"

#include "tests/engine/defs/DefTestFixture.h"
#include "tests/support/RepositoryPath.h"
#include "tests/support/ScratchDirectory.h"

#include "engine/base/Paths.h"
#include "engine/console/CvarSystem.h"
#include "engine/defs/StringPool.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Writes text to a file relative to the current directory, creating any missing parent folders
// first.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    if (path.has_parent_path()) {
        // Without this, nested paths such as "def/sub/b.def" could not be opened.
        std::filesystem::create_directories(path.parent_path());
    }
    // Binary mode writes the bytes exactly as given. The stream is a temporary, so the file is
    // closed by the end of this statement, before any load reads it.
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

class DefSystemTest : public DefTestFixture {};

TEST_F(DefSystemTest, OwnPairsComeFirstThenTheNearestAncestorsPairs) {
    // C's parent is B and B's parent is A. Each def lists its own pairs first.
    Read("def A { x: 1; } def B : A { y: 2; } def C : B { x: 3; }");
    EXPECT_THAT(Pairs(*Find("B")), ElementsAre("y=2", "x=1"));
    // C lists its own x=3 and B's y=2 but not A's x=1.
    EXPECT_THAT(Pairs(*Find("C")), ElementsAre("x=3", "y=2"));
    // Inherited pairs are the ancestor's own objects, not copies.
    EXPECT_EQ(Find("B")->m_keyValues[1], Find("A")->m_keyValues[0]);
    // Key lookup ignores letter case.
    EXPECT_EQ(Find("C")->GetValue("X"), "3");
    EXPECT_TRUE(Find("C")->HasKeyValue("y"));
    // A missing key gives an empty value from GetValue and null from FindKeyValue.
    EXPECT_EQ(Find("C")->GetValue("missing"), "");
    EXPECT_EQ(Find("C")->FindKeyValue("missing"), nullptr);
    EXPECT_EQ(LogText(), "");
}

// Both pairs are stored in file order, and GetValue returns the earlier one.
TEST_F(DefSystemTest, ARepeatedKeyIsKeptButTheFirstWins) {
    Read("def A { x: 1; x: 2; }");
    EXPECT_THAT(Pairs(*Find("A")), ElementsAre("x=1", "x=2"));
    EXPECT_EQ(Find("A")->GetValue("x"), "1");
}

// Path lookup ignores case and skips empty pieces between dots. A path with no pieces at all finds
// nothing.
TEST_F(DefSystemTest, LookupsByDottedPath) {
    Read("def ScreenControllers { def Default { } } def A { def B { } }");
    const std::shared_ptr<Def> controller = Find("ScreenControllers.Default");
    ASSERT_TRUE(controller);
    struct Case {
        const char* path;
        const Def* expected;
    };
    const Case cases[] = {
        {"screencontrollers.default", controller.get()},
        {"ScreenControllers", Find("ScreenControllers").get()},
        {"A..B", Find("A.B").get()},
        {".A.B.", Find("A.B").get()},
        {"", nullptr},
        {".", nullptr},
        {"A.C", nullptr},
        {"Missing.B", nullptr},
    };
    for (const Case& c : cases) {
        // Streams the path into the message so a failure names the failing case.
        EXPECT_EQ(Find(c.path).get(), c.expected) << c.path;
    }
}

// Parents are full paths from the top level, never relative to the owner.
TEST_F(DefSystemTest, AParentNamedRelativeToItsOwnerFallsBackToNull) {
    // C names P, which is looked up from the top level only, so it falls back to the def called
    // "null". D names the full path and finds Owner.P.
    Read("def null { n: 0; } def Owner { def P { p: 1; } def C : P { } def D : Owner.P { } }");
    EXPECT_EQ(Find("Owner.C")->m_parent, Find("null"));
    EXPECT_THAT(Pairs(*Find("Owner.C")), ElementsAre("n=0"));
    EXPECT_EQ(Find("Owner.D")->m_parent, Find("Owner.P"));
    // The fallback logs a warning line, yet ErrorCount stays 0.
    EXPECT_EQ(LogText(),
              "test.def(1): Def::LinkHierarchy: Can't find parent 'P' for 'C'\n"
              "Warning: Defaulting to null def.\n");
    EXPECT_EQ(ErrorCount(), 0u);
}

// One linking pass looks each parent name up once; every def naming a missing parent is still
// reported, and a parent supplied by a later file is found when that file is linked.
TEST_F(DefSystemTest, ParentsSharedByManyDefsAreFoundAfreshByEachLink) {
    // C and D each report their missing parent and fall back to null.
    Read("def null { } def C : P { } def D : P { }");
    EXPECT_EQ(Find("C")->m_parent, Find("null"));
    EXPECT_EQ(Find("D")->m_parent, Find("null"));
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(LogText(),
              "test.def(1): Def::LinkHierarchy: Can't find parent 'P' for 'C'\n"
              "Warning: Defaulting to null def.\n"
              "test.def(1): Def::LinkHierarchy: Can't find parent 'P' for 'D'\n"
              "Warning: Defaulting to null def.\n");

    // A later file that supplies P lets the defs read from that file link to it.
    Read("def P { p: 1; } def E : P { } def F : P { }", "later.def");
    EXPECT_EQ(Find("E")->m_parent, Find("P"));
    EXPECT_THAT(Pairs(*Find("F")), ElementsAre("p=1"));
}

// With no def called "null" to fall back to, the parent stays null and the def keeps only its own
// pairs.
TEST_F(DefSystemTest, AMissingParentWithoutANullDefLeavesNoParent) {
    Read("def C : Nowhere { c: 1; }");
    EXPECT_EQ(Find("C")->m_parent, nullptr);
    EXPECT_THAT(Pairs(*Find("C")), ElementsAre("c=1"));
}

// Each case links twice, yet asserts only once: after the report the def whose link would close
// the cycle has no parent.
TEST_F(DefSystemTest, AParentCycleIsReportedOnceAndThenIgnored) {
    struct Case {
        const char* text;
        const char* reported;  // the def whose link would close the cycle
    };
    const Case cases[] = {
        {"def A : A { a: 1; }", "A"},
        {"def A : B { a: 1; } def B : A { b: 2; }", "B"},
        {"def A : B { a: 1; } def B : C { b: 2; } def C : A { c: 3; }", "C"},
        {"def null : X { } def X : Missing { }", "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DefSystem system;
        m_log.Clear();
        system.AddDefFile("test.def", c.text);
        system.LinkAll();
        // The second pass must not report the cycle again.
        system.LinkAll();
        EXPECT_EQ(m_log.GetAssertions().size(), 1u);
        EXPECT_THAT(LogText(), HasSubstr(std::string("Def::LinkHierarchy: Circular dependancy detected in '") +
                                         c.reported + "'."));
        const std::shared_ptr<Def> reported = system.FindDef(c.reported);
        EXPECT_EQ(reported->m_parent, nullptr);
        // FindChild on the reported def must return, not loop through the cycle.
        EXPECT_EQ(reported->FindChild("nothing"), nullptr);
        EXPECT_EQ(reported->m_state, DEF_KEYS_INHERITED);
    }
}

// Children reached through the parent count for FindChild, not for dotted paths. FIND_NO_INHERITED
// leaves them out.
TEST_F(DefSystemTest, InheritedChildrenAreFoundByFindChildButNotByPath) {
    Read("def Base { def Child { } } def Derived : Base { def Own { } }");
    EXPECT_FALSE(Find("Derived.Child"));
    EXPECT_EQ(Find("Derived")->FindChild("child"), Find("Base.Child"));
    EXPECT_FALSE(Find("Derived")->FindChild("Child", FIND_NO_INHERITED));
    EXPECT_EQ(Find("Derived")->FindChild("Own"), Find("Derived.Own"));
}

// Past a few children a def looks them up by name through a table; repeated names keep their
// order there, and a child taken away is forgotten.
TEST_F(DefSystemTest, ADefWithManyChildrenFindsThemByNameInOrder) {
    // O gets Dup, C0 to C19, then a second Dup: 22 children, so C17 sits at index 18.
    std::string text = "def O { def Dup { a: 1; }";
    for (int i = 0; i < 20; ++i) {
        text += " def C" + std::to_string(i) + " { }";
    }
    // Needed here so the second Dup becomes its own child instead of being merged into the first.
    def_allowMultipleDefsWithSameName.m_value = true;
    Read(text + " def Dup { a: 2; } }");
    def_allowMultipleDefsWithSameName.m_value = false;
    const std::shared_ptr<Def> owner = Find("O");
    ASSERT_EQ(owner->m_children.size(), 22u);
    EXPECT_EQ(owner->FindChild("c17"), owner->m_children[18]);
    EXPECT_FALSE(owner->FindChild("C20"));

    // The first Dup in order is found first. Detaching it with SetOwner(nullptr) lets the second
    // one be found.
    const std::shared_ptr<Def> first = owner->FindChild("DUP");
    EXPECT_EQ(first->GetValue("a"), "1");
    first->SetOwner(nullptr);
    EXPECT_EQ(owner->FindChild("dup")->GetValue("a"), "2");
    owner->FindChild("dup")->SetOwner(nullptr);
    EXPECT_FALSE(owner->FindChild("Dup"));
    // With both Dups detached they are gone from m_children too, so C0 is now at index 0.
    EXPECT_EQ(owner->FindChild("C0"), owner->m_children[0]);
}

TEST_F(DefSystemTest, AChildInheritingFromItsOwnerLinksWithoutLooping) {
    // B inherits from its own owner A. Linking must finish, and B then holds b=2 and then A's a=1.
    Read("def A { a: 1; def B : A { b: 2; } }");
    EXPECT_THAT(Pairs(*Find("A.B")), ElementsAre("b=2", "a=1"));
    // A.B inherits A's children, among them B itself.
    EXPECT_EQ(Find("A.B")->FindChild("B"), Find("A.B"));
}

// The full name keeps the spelling from the file, whatever case the lookup used. The location
// prefix gives the file and the line of the def's header.
TEST_F(DefSystemTest, FullNamesAndLocationPrefixes) {
    Read("def A {\n def B {\n  def C { }\n }\n}");
    EXPECT_EQ(Find("a.b.c")->GetFullName(), "A.B.C");
    EXPECT_EQ(Find("A.B.C")->GetLocationPrefix(), "test.def(3): ");
}

TEST_F(DefSystemTest, ReloadingAFileRefillsDefsInPlaceAndRemovesTheMissingOnes) {
    ScratchDirectory directory{ScratchDirectory::Enter::Yes};
    // Heir's parent is A.Gone, which the rewrite below removes.
    WriteFile("def/a.def", "def A { x: 1; def Kept { } def Gone { } }\ndef Other { def Heir : A.Gone { } }");
    m_system.LoadAllDefs();
    const std::shared_ptr<Def> a = Find("A");
    const std::shared_ptr<Def> gone = Find("A.Gone");
    const std::shared_ptr<Def> heir = Find("Other.Heir");
    ASSERT_TRUE(a && gone && heir);

    WriteFile("def/a.def", "def A { x: 2; def Kept { } }\ndef Other { def Heir : A.Gone { } }");
    // The rewrite keeps A and Kept and drops Gone. Existing objects are refilled, not replaced.
    m_system.ReloadDefFile(m_system.FindDefFile("def/a.def"));

    EXPECT_EQ(Find("A"), a);
    EXPECT_THAT(Pairs(*a), ElementsAre("x=2"));
    EXPECT_EQ(Find("A.Kept")->m_state, DEF_KEYS_INHERITED);
    // Gone is kept but marked DEF_REMOVED. Plain lookups skip it, and FIND_INCLUDE_REMOVED still
    // returns it.
    EXPECT_EQ(gone->m_state, DEF_REMOVED);
    EXPECT_FALSE(Find("A.Gone"));
    EXPECT_EQ(Find("A.Gone", FIND_INCLUDE_REMOVED), gone);
    // A def whose parent chain holds a removed def is skipped as well.
    EXPECT_FALSE(Find("Other.Heir"));
    EXPECT_EQ(Find("Other.Heir", FIND_INCLUDE_REMOVED), heir);

    // The new text names Gone again, so the same object comes back and is relinked. Other is
    // absent from the file this time.
    WriteFile("def/a.def", "def A { def Gone { } }");
    m_system.ReloadDefFile(m_system.FindDefFile("def/a.def"));
    EXPECT_EQ(Find("A.Gone"), gone);
    EXPECT_EQ(gone->m_state, DEF_KEYS_INHERITED);
    // A top-level def is found even when removed.
    EXPECT_EQ(Find("Other")->m_state, DEF_REMOVED);
    EXPECT_EQ(LogText(), "");
}

// Only the given def is refilled from the text. Its child C disappears and D, from the same file,
// is untouched.
TEST_F(DefSystemTest, ReloadingOneDefLeavesTheRestOfItsFile) {
    Read("def A { x: 1; def B { } def C { } } def D { d: 1; }");
    const std::shared_ptr<Def> a = Find("A");
    m_system.ReloadDef(a, "test.def", "def A { x: 5; def B { } }");
    EXPECT_EQ(Find("A"), a);
    EXPECT_THAT(Pairs(*a), ElementsAre("x=5"));
    EXPECT_TRUE(Find("A.B"));
    EXPECT_FALSE(Find("A.C"));
    EXPECT_THAT(Pairs(*Find("D")), ElementsAre("d=1"));

    // The file is not a known file, so nothing is reloaded and the earlier pairs stay.
    m_system.ReloadDef(a, "unknown.def", "def A { x: 6; }");
    EXPECT_THAT(Pairs(*a), ElementsAre("x=5"));
}

TEST_F(DefSystemTest, CreatingDefsAtRunTime) {
    Read("def Base { b: 1; } def Fonts { def Arial { old: 1; } }");
    const std::shared_ptr<Def> oldArial = Find("Fonts.Arial");

    // A def created with an owner replaces the owner's child of the same name. The old Arial loses
    // its owner, and the file entry for test.def is reused.
    const std::shared_ptr<Def> arial =
        m_system.CreateDef("Arial", "Base", "test.def", "size: 12;", Find("Fonts").get());
    EXPECT_EQ(Find("Fonts.Arial"), arial);
    EXPECT_EQ(arial->m_state, DEF_CREATED);
    EXPECT_THAT(Pairs(*arial), ElementsAre("size=12", "b=1"));
    EXPECT_EQ(oldArial->m_owner, nullptr);
    EXPECT_THAT(ChildNames(*Find("Fonts")), ElementsAre("Arial"));
    EXPECT_EQ(arial->m_file, m_system.FindDefFile("test.def"));

    // A top-level def is created with a new file entry whose path is stored exactly as given.
    const std::shared_ptr<Def> top = m_system.CreateDef("Top", "", "created.def", "t: 1;", nullptr);
    EXPECT_EQ(Find("Top"), top);
    EXPECT_EQ(top->m_file->m_path, "created.def");
    EXPECT_EQ(LogText(), "");

    // The name matches Top in any letter case. The existing def is returned unchanged, and a
    // warning is logged.
    EXPECT_EQ(m_system.CreateDef("top", "", "other.def", "t: 2;", nullptr), top);
    EXPECT_EQ(LogText(), "Warning: Trying to create top level def 'top' that already exists.\n");
    EXPECT_THAT(Pairs(*top), ElementsAre("t=1"));
}

TEST_F(DefSystemTest, AnotherMasterDefOfTheSameNameIsReportedAndReplacesTheFirst) {
    Read("def A { }");
    // A def added directly under a name that is already taken replaces the first, and an error is
    // logged.
    const std::shared_ptr<Def> second = std::make_shared<Def>();
    second->m_name = GetPooledString("a");
    m_system.AddMasterDef(second);
    EXPECT_EQ(Find("A"), second);
    EXPECT_EQ(LogText(), "Error: DefSystem::AddMasterDef: Multiple master defs with the same name found 'a'.\n");
}

// Loading reads .def files in subfolders. It skips names starting with '.', folders starting with
// '.', other extensions and the upper-case ".DEF".
TEST_F(DefSystemTest, LoadingADirectoryReadsEachDefFileOnce) {
    ScratchDirectory directory{ScratchDirectory::Enter::Yes};
    WriteFile("def/a.def", "def A { def Sub : B { } }");
    WriteFile("def/sub/b.def", "def B { b: 1; }");
    WriteFile("def/upper.DEF", "def Upper { }");
    WriteFile("def/.hidden.def", "def Hidden { }");
    WriteFile("def/.git/c.def", "def C { }");
    WriteFile("def/notes.txt", "def Notes { }");

    m_system.LoadDefDirectory("def");
    EXPECT_FALSE(m_system.IsLoading());
    // Sub's parent B comes from the other file in the same load.
    EXPECT_THAT(Pairs(*Find("A.Sub")), ElementsAre("b=1"));
    EXPECT_FALSE(Find("Upper"));
    EXPECT_FALSE(Find("Hidden"));
    EXPECT_FALSE(Find("C"));
    EXPECT_FALSE(Find("Notes"));
    EXPECT_EQ(m_system.GetFiles().size(), 2u);

    // The same folder given with a trailing slash or as an absolute path adds no file a second
    // time.
    m_system.LoadDefDirectory("def/");
    m_system.LoadDefDirectory(directory.Path("def"));
    EXPECT_EQ(m_system.GetFiles().size(), 2u);
    // Lookup of a known file ignores letter case.
    EXPECT_EQ(m_system.FindDefFile("DEF/A.DEF"), m_system.FindDefFile("def/a.def"));
    EXPECT_EQ(LogText(), "");
}

// With no def folder, loading fails and the error lists where it looked, ending with the working
// directory.
TEST_F(DefSystemTest, WithoutADefFolderLoadingAllSaysWhereItLooked) {
    ScratchDirectory directory{ScratchDirectory::Enter::Yes};
    EXPECT_FALSE(m_system.LoadAllDefs());
    EXPECT_THAT(LogText(), HasSubstr("Error: The \"def\" folder is missing: it was looked for in "));
    EXPECT_THAT(LogText(), HasSubstr(" and " + JoinPath(GetWorkingDirectory(), "def") + ".\n"));
    EXPECT_TRUE(m_system.GetFiles().empty());

    // Once the folder exists the same call succeeds.
    WriteFile("def/a.def", "def A { }");
    EXPECT_TRUE(m_system.LoadAllDefs());
    EXPECT_TRUE(Find("A"));
}

TEST_F(DefSystemTest, LoadingSingleFiles) {
    ScratchDirectory directory{ScratchDirectory::Enter::Yes};
    WriteFile("one.def", "def One { o: 1; }");
    // A file that does not exist gives null.
    EXPECT_EQ(m_system.LoadDefFile("missing.def"), nullptr);
    const std::shared_ptr<DefFile> one = m_system.LoadDefFile("one.def");
    ASSERT_TRUE(one);
    // The known file is stored under its absolute path.
    EXPECT_EQ(one->m_path, directory.Path("one.def"));
    EXPECT_EQ(Find("One")->m_state, DEF_KEYS_INHERITED);
    // Loading the same file again returns the entry already known.
    EXPECT_EQ(m_system.LoadDefFile("one.def"), one);
    EXPECT_EQ(m_system.GetOrCreateDefFile("one.def"), one);

    // A file not on disk keeps the path exactly as given.
    const std::shared_ptr<DefFile> created = m_system.GetOrCreateDefFile("new.def");
    EXPECT_EQ(created->m_path, "new.def");
    EXPECT_EQ(m_system.GetOrCreateDefFile("new.def"), created);
    // Once written, the file is the same known file under its absolute path.
    WriteFile("new.def", "def New { }");
    EXPECT_EQ(m_system.FindDefFile("new.def"), created);
}

// A later file with the same top-level name refills the existing def with its own pairs only and
// reports the duplicate.
TEST_F(DefSystemTest, ReadingTheSameTopLevelNameInALaterLoadReportsAndRefills) {
    ScratchDirectory directory{ScratchDirectory::Enter::Yes};
    WriteFile("a.def", "def A { x: 1; }");
    WriteFile("b.def", "def A { y: 2; }");
    const std::shared_ptr<DefFile> a = m_system.LoadDefFile("a.def");
    const std::shared_ptr<Def> def = Find("A");
    m_system.LoadDefFile("b.def");
    EXPECT_EQ(Find("A"), def);
    EXPECT_THAT(Pairs(*def), ElementsAre("y=2"));
    EXPECT_THAT(LogText(), HasSubstr("Found duplicate def 'A'"));
}

// Loads the repository's real def folder. It must contain the listed defs and log nothing.
TEST_F(DefSystemTest, TheShippedDefFolderLoadsCleanly) {
    m_system.LoadDefDirectory(RepositoryPath("def"));
    for (const char* name : {"null", "Screens", "ScreenControllers.Default", "WidgetTemplates", "Fonts", "TileFonts"}) {
        EXPECT_TRUE(Find(name)) << name;
    }
    EXPECT_EQ(LogText(), "");
}

// The process-wide DefSystem is one instance. Its variable is registered with a description and
// prints "0" by default.
TEST_F(DefSystemTest, TheProcessWideRegistryAndItsVariable) {
    EXPECT_EQ(&GetDefSystem(), &GetDefSystem());
    CvarBase* variable = GetCvarSystem().FindCvar("def_allowMultipleDefsWithSameName");
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->GetDescription(), "Set to true to allow multiple defs to have the same name.");
    EXPECT_EQ(variable->ToString(), "0");
}
