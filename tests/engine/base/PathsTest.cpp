/*
 * Checks the path helpers as text operations under an explicit PathStyle, so the POSIX and Windows
 * rules both run on any system. It then checks the helpers that touch the file system, inside a
 * scratch working directory: making paths absolute, resolving display paths and creating nested
 * folders. Each row of the main table is checked against IsAbsolutePath, FolderOfPath,
 * FileNameOfPath and JoinPath at once.
 */
#include "engine/base/Paths.h"

#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {
constexpr PathStyle kPosix = PathStyle::Posix;
constexpr PathStyle kWindows = PathStyle::Windows;

// A folder name of its own longer than the 260 characters Windows once allowed a whole path.
const std::string kLongName = std::string(150, 'x') + "\xc3\xa9" + std::string(150, 'y');

struct PathCase {
    PathStyle style;
    std::string path;
    bool absolute;
    std::string folderOf;  // FolderOfPath; the file name is the rest
    std::string joinFolder;
    std::string joined;  // JoinPath(joinFolder, path)
};

// Every case is a text question, answered the same on every system for the style it names.
const PathCase kPathCases[] = {
    // POSIX: only "/" separates; a backslash, a colon and a leading pair of backslashes are name bytes.
    {kPosix, "/home/me/maps/castle.map", true, "/home/me/maps/", "/projects", "/home/me/maps/castle.map"},
    {kPosix, "maps/castle.map", false, "maps/", "/projects", "/projects/maps/castle.map"},
    {kPosix, "castle.map", false, "", "/projects/", "/projects/castle.map"},
    {kPosix, "castle.map", false, "", "", "castle.map"},
    {kPosix, "/", true, "/", "/projects", "/"},
    {kPosix, "", false, "", "/projects", "/projects/"},
    {kPosix, "maps\\old/castle.map", false, "maps\\old/", "/projects", "/projects/maps\\old/castle.map"},
    {kPosix, "C:\\Maps\\Zo\xc3\xab\\map", false, "", "/projects", "/projects/C:\\Maps\\Zo\xc3\xab\\map"},
    {kPosix, "c:/maps/castle.map", false, "c:/maps/", "/projects", "/projects/c:/maps/castle.map"},
    {kPosix, "\\\\server\\share\\a.map", false, "", "/projects", "/projects/\\\\server\\share\\a.map"},
    {kPosix, "/home/Zo\xc3\xab/ch\xc3\xa2teau maps/castle.map", true, "/home/Zo\xc3\xab/ch\xc3\xa2teau maps/",
     "/projects", "/home/Zo\xc3\xab/ch\xc3\xa2teau maps/castle.map"},
    {kPosix, "My Maps/" + kLongName + "/castle.map", false, "My Maps/" + kLongName + "/", "/home/me",
     "/home/me/My Maps/" + kLongName + "/castle.map"},
    // Windows: both separators, drive letters in either case, shares, and the literal "\\?\" form.
    {kWindows, "C:\\Maps\\Zo\xc3\xab\\map", true, "C:\\Maps\\Zo\xc3\xab\\", "D:\\work", "C:\\Maps\\Zo\xc3\xab\\map"},
    {kWindows, "c:/maps/castle.map", true, "c:/maps/", "D:\\work", "c:/maps/castle.map"},
    {kWindows, "C:\\", true, "C:\\", "D:\\work", "C:\\"},
    {kWindows, "C:castle.map", false, "C:", "c:\\work", "c:\\work\\castle.map"},
    {kWindows, "C:castle.map", false, "C:", "D:\\work", "C:castle.map"},
    {kWindows, "castle.map", false, "", "C:", "C:castle.map"},
    {kWindows, "\\\\server\\share\\maps\\a.map", true, "\\\\server\\share\\maps\\", "C:\\work",
     "\\\\server\\share\\maps\\a.map"},
    {kWindows, "\\\\server\\share\\a.map", true, "\\\\server\\share\\", "C:\\work", "\\\\server\\share\\a.map"},
    {kWindows, "\\\\server\\share", true, "\\\\server\\share", "C:\\work", "\\\\server\\share"},
    {kWindows, "//server/share/a.map", true, "//server/share/", "C:\\work", "//server/share/a.map"},
    {kWindows, "\\maps\\a.map", true, "\\maps\\", "C:\\work", "\\maps\\a.map"},
    {kWindows, "/home/me/a.map", true, "/home/me/", "C:\\work", "/home/me/a.map"},
    {kWindows, "maps\\old/castle.map", false, "maps\\old/", "C:\\work", "C:\\work\\maps\\old/castle.map"},
    {kWindows, "maps\\old/castle.map", false, "maps\\old/", "C:/work/", "C:/work/maps\\old/castle.map"},
    {kWindows, "ch\xc3\xa2teau maps\\Zo\xc3\xab.map", false, "ch\xc3\xa2teau maps\\", "C:\\Users\\me",
     "C:\\Users\\me\\ch\xc3\xa2teau maps\\Zo\xc3\xab.map"},
    {kWindows, "", false, "", "C:\\work", "C:\\work\\"},
    {kWindows, "\\\\?\\C:\\" + kLongName + "\\a.map", true, "\\\\?\\C:\\" + kLongName + "\\", "D:\\work",
     "\\\\?\\C:\\" + kLongName + "\\a.map"},
    {kWindows, "\\\\?\\UNC\\server\\share", true, "\\\\?\\UNC\\server\\share", "D:\\work", "\\\\?\\UNC\\server\\share"},
    {kWindows, "My Maps\\" + kLongName + "\\castle.map", false, "My Maps\\" + kLongName + "\\", "C:\\Users\\me",
     "C:\\Users\\me\\My Maps\\" + kLongName + "\\castle.map"},
};

// Labels a failing row with its style, since the same path text appears under both.
const char* StyleName(PathStyle style) {
    return style == kWindows ? "Windows: " : "POSIX: ";
}
}  // namespace

TEST(PathsTest, AbsoluteRelativeJoinAndFolderOfEachStyle) {
    for (const PathCase& c : kPathCases) {
        const std::string label = StyleName(c.style) + c.path;
        // Under Windows a path rooted at a separator without a drive, as "\maps\a.map", counts as
        // absolute while "C:castle.map" does not. Under POSIX only a leading "/" makes a path
        // absolute.
        EXPECT_EQ(IsAbsolutePath(c.path, c.style), c.absolute) << label;
        EXPECT_EQ(FolderOfPath(c.path, c.style), c.folderOf) << label;
        // The folder and file name must rebuild the path byte for byte, so the folder keeps its
        // trailing separator ("maps/"), and "C:castle.map" splits into "C:" and "castle.map".
        EXPECT_EQ(FolderOfPath(c.path, c.style) + FileNameOfPath(c.path, c.style), c.path) << label;
        // An absolute path comes back unchanged. Otherwise a separator is added only when the
        // folder lacks one, a backslash under Windows: "C:\work" with "maps\old/castle.map" gives
        // "C:\work\maps\old/castle.map". A drive-relative path joins only with a folder on the
        // same drive, with the letter's case ignored. So "C:castle.map" in "c:\work" becomes
        // "c:\work\castle.map", but in "D:\work" it stays as it is.
        EXPECT_EQ(JoinPath(c.joinFolder, c.path, c.style), c.joined) << label << " in " << c.joinFolder;
    }
}

TEST(PathsTest, NormalizePathSeparatorsUsesSingleSlashes) {
    const std::pair<std::string, std::string> cases[] = {
        {"a/b", "a/b"}, {"a\\b\\\\c", "a/b/c"}, {"a//b///c/", "a/b/c/"}, {"\\\\server\\share", "/server/share"},
        {"", ""},
    };
    // Runs of either separator collapse to one "/" and a trailing one is kept; under POSIX even a
    // leading pair of backslashes becomes a single "/".
    for (const auto& [path, normalized] : cases) {
        EXPECT_EQ(NormalizePathSeparators(path, kPosix), normalized) << path;
    }
}

TEST(PathsTest, NormalizePathSeparatorsKeepsWindowsRoots) {
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\Maps\\\\Zo\xc3\xab\\map", "C:/Maps/Zo\xc3\xab/map"},
        {"c:/maps//", "c:/maps/"},
        {"a\\b/c", "a/b/c"},
        // A share's leading pair is its root, not a run.
        {"\\\\server\\\\share\\a", "//server/share/a"},
        {"\\\\\\server", "//server"},
        // Taken literally by the system: a "/" there would be part of a name.
        {"\\\\?\\C:\\a\\\\b", "\\\\?\\C:\\a\\\\b"},
        {"\\maps", "/maps"},
        {"", ""},
    };
    for (const auto& [path, normalized] : cases) {
        EXPECT_EQ(NormalizePathSeparators(path, kWindows), normalized) << path;
    }
}

// Each style writes its own separator and keeps every other byte: a backslash is a name's on POSIX.
TEST(PathsTest, WithPreferredSeparatorsWritesTheStylesOwn) {
    // Only Windows style converts, one for one: a doubled "//" becomes a doubled backslash rather
    // than collapsing.
    const std::tuple<PathStyle, std::string, std::string> cases[] = {
        {kWindows, "maps/Zo\xc3\xab/castle.map", "maps\\Zo\xc3\xab\\castle.map"},
        {kWindows, "C:\\maps/my maps//a.map", "C:\\maps\\my maps\\\\a.map"},
        {kWindows, "//server/share", "\\\\server\\share"},
        {kPosix, "maps/old\\castle.map", "maps/old\\castle.map"},
        {kWindows, "", ""},
    };
    for (const auto& [style, path, written] : cases) {
        EXPECT_EQ(WithPreferredSeparators(path, style), written) << StyleName(style) << path;
    }
}

TEST(PathsTest, AbsolutePathsStartAtTheWorkingDirectory) {
    ScratchDirectory scratch(ScratchDirectory::Enter::Yes);
    const std::string system = std::filesystem::current_path().string();
    // GetWorkingDirectory gives the system's own form with a trailing preferred separator.
    // MakeAbsolutePath gives the "/" form instead. An empty path gives the directory itself with a
    // trailing "/", and an absolute path is only normalized.
    EXPECT_EQ(GetWorkingDirectory(), system + PreferredPathSeparator());
    const std::string cwd = NormalizePathSeparators(system);
    EXPECT_EQ(MakeAbsolutePath("def\\a.def"), cwd + "/def/a.def");
    EXPECT_EQ(MakeAbsolutePath(""), cwd + "/");
    EXPECT_EQ(MakeAbsolutePath("/etc//hosts"), "/etc/hosts");
}

TEST(PathsTest, ResolveDisplayPathOnlyExpandsExistingNames) {
    ScratchDirectory scratch(ScratchDirectory::Enter::Yes);
    scratch.WriteFile("a.def", "x");
    std::filesystem::create_directory("def");
    const std::string cwd = NormalizePathSeparators(std::filesystem::current_path().string());
    // Relative names are expanded only when they exist as a file or folder; anything else, such as
    // the label "Command Line", comes back untouched.
    EXPECT_EQ(ResolveDisplayPath("a.def"), cwd + "/a.def");
    EXPECT_EQ(ResolveDisplayPath("def"), cwd + "/def");
    EXPECT_EQ(ResolveDisplayPath("missing.def"), "missing.def");
    EXPECT_EQ(ResolveDisplayPath("Command Line"), "Command Line");
    // An absolute path is put in normal form only when it names something.
    EXPECT_EQ(ResolveDisplayPath(cwd + "//a.def"), cwd + "/a.def");
    EXPECT_EQ(ResolveDisplayPath(cwd + "/a.def"), cwd + "/a.def");
    // A missing absolute path keeps its doubled separator, since only existing names are
    // normalized.
    EXPECT_EQ(ResolveDisplayPath("/nowhere//x.def"), "/nowhere//x.def");
}

TEST(PathsTest, MakeDirectoryStructureCreatesEveryLevel) {
    ScratchDirectory scratch(ScratchDirectory::Enter::Yes);
    EXPECT_TRUE(MakeDirectoryStructure("out/a/b"));
    EXPECT_TRUE(std::filesystem::is_directory("out/a/b"));
    // Calling again on a structure that already exists still succeeds, and mixed, doubled and
    // trailing separators are accepted.
    EXPECT_TRUE(MakeDirectoryStructure("out/a/b"));
    EXPECT_TRUE(MakeDirectoryStructure("out\\c\\\\d/"));
    EXPECT_TRUE(std::filesystem::is_directory("out/c/d"));

    // An absolute path with a doubled separator and a trailing slash works as well.
    const std::string absolute = scratch.Path("BrixWorkshopUploader//42/");
    EXPECT_TRUE(MakeDirectoryStructure(absolute));
    EXPECT_TRUE(std::filesystem::is_directory(absolute));
}

TEST(PathsTest, MakeDirectoryStructureStopsAtAFileInTheWay) {
    ScratchDirectory scratch(ScratchDirectory::Enter::Yes);
    std::filesystem::create_directory("made");
    scratch.WriteFile("made/file", "x");
    // A regular file where a folder is needed makes the call fail, and nothing is created beneath
    // it.
    EXPECT_FALSE(MakeDirectoryStructure("made/file/below"));
    EXPECT_FALSE(std::filesystem::exists("made/file/below"));

    // Directories made before the failing one stay.
    EXPECT_FALSE(MakeDirectoryStructure("kept/" + std::string(300, 'x') + "/below"));
    EXPECT_TRUE(std::filesystem::is_directory("kept"));
}
