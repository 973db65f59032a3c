// Tests of the content copier on its own: names as players give them, folders deeper than the
// 260 characters of Windows' old path limit, and the outcomes that name what is wrong.
#include "platform/steam/workshop/ContentCopier.h"
#include "platform/steam/workshop/FileTree.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// A UTF-8 path as the standard library takes it on every system.
fs::path PathOf(const std::string& utf8) {
    // Built from a u8string, the path's bytes are read as UTF-8. From a plain std::string, Windows
    // would read them in the active code page and change the non-ASCII names.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// Makes any missing parent folders first, so a file can be written at any depth in one call.
void Write(const std::string& path, const std::string& bytes) {
    fs::create_directories(PathOf(path).parent_path());
    std::ofstream(PathOf(path), std::ios::binary) << bytes;
}

// Reads the whole file as bytes; a file that cannot be opened reads as an empty string.
std::string Read(const std::string& path) {
    std::ifstream file(PathOf(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(ContentCopierTest, CopiesNamesWithSpacesAndNonAsciiLettersInFoldersPastTheOldPathLimit) {
    ScratchDirectory scratch;
    const std::string castle = "Burg am H\xC3\xBCgel";  // "Burg am Hügel"
    const std::string sketch =
        "\xC3\x89"
        "bauche 1.map";                                  // "Ébauche 1.map"
    const std::string tower = "\xE5\xA1\x94 tower.dat";  // "塔 tower.dat"
    Write(scratch.Path("source/" + castle + "/" + sketch), std::string(1000, 'e'));
    Write(scratch.Path("source/" + tower), "tower");

    // The source is moved, whole, into folders that make every path in it longer than 260
    // characters, and copied beside itself there.
    std::string deep = scratch.Path("deep");
    // Each level adds 41 characters ("/level N " is 9, plus 32 x's), so eight levels add 328. The
    // check for more than 300 therefore holds whatever the length of the scratch path. Every
    // folder is made through FileTree, one level at a time.
    ASSERT_TRUE(steamlocal::FileTree::MakeFolder(deep));
    for (int level = 0; level < 8; ++level) {
        deep += "/level " + std::to_string(level) + " " + std::string(32, 'x');
        ASSERT_TRUE(steamlocal::FileTree::MakeFolder(deep)) << deep.size();
    }
    ASSERT_GT(deep.size(), 300u);
    std::string error;
    // The files are written at a short path and then moved whole, so only FileTree and the copier
    // ever work at the long path.
    ASSERT_TRUE(steamlocal::FileTree::Move(scratch.Path("source"), deep + "/source", error)) << error;

    steamlocal::ContentCopier copier;
    // 1005 is the two files' bytes added up: 1000 'e's plus the 5 of "tower". The folders add
    // nothing to the total.
    EXPECT_EQ(copier.MeasureFolder(deep + "/source"), 1005u);
    ASSERT_EQ(copier.CopyFolder(deep + "/source", deep + "/copy"), steamlocal::CopyOutcome::Copied) << copier.Error();
    // Each file is copied back out to a short path, so the plain Read helper can check the bytes
    // that went through both copies.
    ASSERT_EQ(copier.CopyFile(deep + "/copy/" + castle + "/" + sketch, scratch.Path("sketch.map")),
              steamlocal::CopyOutcome::Copied)
        << copier.Error();
    EXPECT_EQ(Read(scratch.Path("sketch.map")), std::string(1000, 'e'));
    ASSERT_EQ(copier.CopyFile(deep + "/copy/" + tower, scratch.Path("tower.dat")), steamlocal::CopyOutcome::Copied)
        << copier.Error();
    EXPECT_EQ(Read(scratch.Path("tower.dat")), "tower");

    // The scratch folder's own removal does not reach that deep on every system.
    EXPECT_TRUE(steamlocal::FileTree::Remove(scratch.Path("deep"), error)) << error;
    // Examine with Links::Keep finding nothing shows that the whole deep tree is gone.
    EXPECT_FALSE(steamlocal::FileTree::Examine(scratch.Path("deep"), steamlocal::FileTree::Links::Keep));
}

TEST(ContentCopierTest, AnswersWhatIsWrongWithTheSourceOrTheTarget) {
    ScratchDirectory scratch;
    Write(scratch.Path("content/level.map"), "level");
    const std::string file = scratch.Path("content/level.map");
    const std::string folder = scratch.Path("content");
    const std::string missing = scratch.Path("missing");
    struct Case {
        const char* what;
        steamlocal::CopyOutcome (steamlocal::ContentCopier::*copy)(const std::string&, const std::string&);
        std::string source;
        std::string target;
        steamlocal::CopyOutcome expected;
    };
    // Each case pairs one copy method with a source that is wrong in one way. The "existing" cases
    // copy onto the source itself, so an existing target must give Failed instead of being
    // overwritten.
    const Case cases[] = {
        {"a missing folder", &steamlocal::ContentCopier::CopyFolder, missing, scratch.Path("a"),
         steamlocal::CopyOutcome::SourceMissing},
        {"a file as the folder", &steamlocal::ContentCopier::CopyFolder, file, scratch.Path("b"),
         steamlocal::CopyOutcome::SourceWrongKind},
        {"a folder over an existing one", &steamlocal::ContentCopier::CopyFolder, folder, folder,
         steamlocal::CopyOutcome::Failed},
        {"a missing file", &steamlocal::ContentCopier::CopyFile, missing, scratch.Path("c"),
         steamlocal::CopyOutcome::SourceMissing},
        {"a folder as the file", &steamlocal::ContentCopier::CopyFile, folder, scratch.Path("d"),
         steamlocal::CopyOutcome::SourceWrongKind},
        {"a file over an existing one", &steamlocal::ContentCopier::CopyFile, file, file,
         steamlocal::CopyOutcome::Failed},
    };
    for (const Case& c : cases) {
        steamlocal::ContentCopier copier;
        EXPECT_EQ((copier.*c.copy)(c.source, c.target), c.expected) << c.what;
        // Every outcome other than Copied is expected to come with an error that names the source
        // path.
        EXPECT_NE(copier.Error().find(c.source), std::string::npos) << c.what << ": " << copier.Error();
    }
    // The file used as both source and target above must still hold its original bytes.
    EXPECT_EQ(Read(file), "level") << "nothing was overwritten";
}

}  // namespace
