#include "engine/base/Paths.h"

#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

TEST(PathsTest, NormalizePathSeparatorsUsesSingleSlashes) {
    const std::pair<std::string, std::string> cases[] = {
        {"a/b", "a/b"}, {"a\\b\\\\c", "a/b/c"}, {"a//b///c/", "a/b/c/"}, {"\\\\server\\share", "/server/share"},
        {"", ""},
    };
    for (const auto& [path, normalized] : cases) {
        EXPECT_EQ(NormalizePathSeparators(path), normalized) << path;
    }
}

TEST(PathsTest, AbsolutePathsStartAtTheWorkingDirectory) {
    ScratchDirectory scratch(ScratchDirectory::Enter::Yes);
    const std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(GetWorkingDirectory(), cwd + "/");
    EXPECT_EQ(MakeAbsolutePath("def\\a.def"), cwd + "/def/a.def");
    EXPECT_EQ(MakeAbsolutePath(""), cwd + "/");
    EXPECT_EQ(MakeAbsolutePath("/etc//hosts"), "/etc/hosts");
}

TEST(PathsTest, ResolveDisplayPathOnlyExpandsExistingNames) {
    ScratchDirectory scratch(ScratchDirectory::Enter::Yes);
    scratch.WriteFile("a.def", "x");
    std::filesystem::create_directory("def");
    const std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(ResolveDisplayPath("a.def"), cwd + "/a.def");
    EXPECT_EQ(ResolveDisplayPath("def"), cwd + "/def");
    EXPECT_EQ(ResolveDisplayPath("missing.def"), "missing.def");
    EXPECT_EQ(ResolveDisplayPath("Command Line"), "Command Line");
    // An absolute path is put in normal form only when it names something.
    EXPECT_EQ(ResolveDisplayPath(cwd + "//a.def"), cwd + "/a.def");
    EXPECT_EQ(ResolveDisplayPath(cwd + "/a.def"), cwd + "/a.def");
    EXPECT_EQ(ResolveDisplayPath("/nowhere//x.def"), "/nowhere//x.def");
}

TEST(PathsTest, MakeDirectoryStructureCreatesEveryLevel) {
    ScratchDirectory scratch(ScratchDirectory::Enter::Yes);
    EXPECT_TRUE(MakeDirectoryStructure("out/a/b"));
    EXPECT_TRUE(std::filesystem::is_directory("out/a/b"));
    EXPECT_TRUE(MakeDirectoryStructure("out/a/b"));
    EXPECT_TRUE(MakeDirectoryStructure("out\\c\\\\d/"));
    EXPECT_TRUE(std::filesystem::is_directory("out/c/d"));

    const std::string absolute = scratch.Path("BrixWorkshopUploader//42/");
    EXPECT_TRUE(MakeDirectoryStructure(absolute));
    EXPECT_TRUE(std::filesystem::is_directory(absolute));
}

TEST(PathsTest, MakeDirectoryStructureStopsAtAFileInTheWay) {
    ScratchDirectory scratch(ScratchDirectory::Enter::Yes);
    std::filesystem::create_directory("made");
    scratch.WriteFile("made/file", "x");
    EXPECT_FALSE(MakeDirectoryStructure("made/file/below"));
    EXPECT_FALSE(std::filesystem::exists("made/file/below"));

    // Directories made before the failing one stay.
    EXPECT_FALSE(MakeDirectoryStructure("kept/" + std::string(300, 'x') + "/below"));
    EXPECT_TRUE(std::filesystem::is_directory("kept"));
}
