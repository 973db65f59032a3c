// The command line end to end: the real program run as a child process without a display,
// against a fresh local Workshop, as a script or build pipeline runs it.
#include "platform/os/FileLock.h"
#include "platform/os/FileWriter.h"
#include "platform/os/TemporaryDirectory.h"
#include "platform/steam/store/Store.h"
#include "platform/steam/store/WorkshopStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/NonRegularFile.h"
#include "tests/support/ProgramCommand.h"
#include "tests/support/Utf8Path.h"
#include "tests/support/WorkshopSandbox.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/encodings.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// The app id the sandbox is made for; kNewItemFile and every item stored here name the same id,
// and a description file naming 481 is refused as another game's.
constexpr AppId_t kAppId = 480;
// The file where the program remembers each item's map and preview paths. SetUp creates it empty
// in the working directory so that runs write there, and one test removes it to see the user's
// data folder used instead.
constexpr const char* kDataFile = "BrixWorkshopUploaderData.txt";

// What one run left behind: the exit status, which stays -1 until Wait sets it, the standard
// output, and the standard error read back from a file.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Each test gets a fresh WorkshopSandbox with one account and a prepared program. After a run, the
// helpers open the sandbox's store again to check what the child process stored.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ASSERT in SetUp ends the test before its body runs, so no test runs against a sandbox
        // that could not be set up.
        ASSERT_TRUE(m_workshop.IsReady());
        // Account 1 owns every item the helpers create (CreateItem(1, ...)); a run with
        // BRIX_STEAM_ACCOUNT set to 99, which is never added, cannot reach the platform.
        ASSERT_TRUE(m_workshop.AddAccount(1, "Builder"));
        ASSERT_TRUE(m_workshop.PrepareProgram());
        // The data file in the working directory, which the program keeps using, so that the tests
        // read it there.
        std::ofstream{kDataFile};
    }

    // Runs the program with these arguments, without any display, in the working directory.
    Outcome Uploader(const std::vector<std::string>& arguments, const ChildProcess::Variables& variables = {}) {
        // Standard error goes to a file rather than a pipe, so ReadText can take all of it once
        // the child has ended.
        std::string errors = m_workshop.WorkPath("stderr.txt");
        // ProgramCommand builds the command that starts TESSEL_UPLOADER_PATH, and the test's
        // arguments are appended after it.
        std::vector<std::string> command = ProgramCommand(TESSEL_UPLOADER_PATH);
        command.insert(command.end(), arguments.begin(), arguments.end());
        ChildProcess child(command, variables, [] {}, {ChildProcess::ErrorOutput::To::File, errors});
        Outcome run;
        // Wait comes before GetOutput and ReadText, so both see everything the program wrote
        // before it ended.
        run.status = child.Wait();
        run.out = child.GetOutput();
        run.err = ReadText(errors);
        return run;
    }

    // Inside a description file's or the data file's quotes a backslash is written as a pair.
    static std::string Quoted(const std::string& path) {
        // Every byte except a backslash is copied unchanged. For example, old\castle.map becomes
        // old\\castle.map, and a path with no backslash comes back as it was.
        std::string text;
        for (const char character : path)
            text += character == '\\' ? std::string("\\\\") : std::string(1, character);
        return text;
    }
    static std::string ReadText(const std::string& path) {
        // PathFromUtf8 turns the UTF-8 path into a filesystem path, so names with non-ASCII
        // letters open too. Binary mode keeps \r\n bytes, which the byte-for-byte comparisons
        // depend on. A file that cannot be opened gives an empty string.
        std::ifstream file(PathFromUtf8(path), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::string Write(const std::string& name, const std::string& text) {
        // Writes the text to the relative name under the sandbox's work folder, creating any
        // missing folders first, and returns the full path. An existing file is truncated, which
        // lets the update tests rewrite item.vdf in place.
        std::string path = m_workshop.WorkPath(name);
        fs::create_directories(PathFromUtf8(path).parent_path());
        std::ofstream(PathFromUtf8(path), std::ios::binary) << text;
        return path;
    }

    std::optional<steamlocal::ItemRecord> StoredItem(PublishedFileId_t id) {
        // The store is opened again for each call, after the child has ended, so it shows what the
        // run stored. An empty result means the store has no item with that id, which the list
        // test checks against.
        steamlocal::Store store;
        EXPECT_TRUE(store.Open(m_workshop.GetDataDirectory(), false));
        return steamlocal::WorkshopStore(store).Find(id);
    }
    // Versions come in the store's order; the tests read index 0 as the creation and the last one
    // as the latest update.
    std::vector<steamlocal::VersionRecord> StoredVersions(PublishedFileId_t id) {
        steamlocal::Store store;
        EXPECT_TRUE(store.Open(m_workshop.GetDataDirectory(), false));
        return steamlocal::WorkshopStore(store).Versions(id);
    }
    // The files of the item's latest stored content, with their sizes.
    std::vector<std::string> StoredContent(PublishedFileId_t id) {
        // The counter gives each export a new folder, so two exports in one test, before and after
        // an update, do not mix. Example: the second export in a test, for item 7, goes to
        // export-7-2.
        fs::path target = m_workshop.WorkPath("export-" + std::to_string(id) + "-" + std::to_string(++m_exports));
        // Admin runs the sandbox's administration command; a status of 0 means the export was
        // written to target.
        EXPECT_EQ(m_workshop.Admin({"export", std::to_string(id), target.string()}), 0);
        std::vector<std::string> names;
        // Each entry becomes its path relative to the export, a space, and its size. Folders count
        // as 0, so a content folder holding one map gives just "level.map 5000".
        for (const auto& entry : fs::recursive_directory_iterator(target))
            names.push_back(fs::relative(entry.path(), target).string() + " " +
                            std::to_string(entry.is_regular_file() ? entry.file_size() : 0));
        // Sorted so the comparison does not depend on the order in which the directory is walked.
        std::sort(names.begin(), names.end());
        return names;
    }
    // An item of the user's, with one version, as an earlier publication leaves it.
    PublishedFileId_t StoreItem(const std::string& title) {
        // Writes straight into the store, without running the program, to stand for a publication
        // made elsewhere. If creation fails, the EXPECT has already failed the test and 0 is
        // returned.
        steamlocal::Store store;
        EXPECT_TRUE(store.Open(m_workshop.GetDataDirectory(), false));
        steamlocal::WorkshopStore workshop(store);
        const auto id = workshop.CreateItem(1, kAppId, k_EWorkshopFileTypeCommunity);
        EXPECT_TRUE(id);
        steamlocal::VersionRecord version;
        version.title = title;
        // The && keeps AddVersion from being called when no id was created.
        EXPECT_TRUE(id && workshop.AddVersion(*id, version));
        return id.value_or(0);
    }
    // Lists the ids of the items of kAppId in the order ItemsOfApp returns them. Tests compare
    // sizes, or a single expected id.
    std::vector<PublishedFileId_t> StoredIds() {
        steamlocal::Store store;
        EXPECT_TRUE(store.Open(m_workshop.GetDataDirectory(), false));
        std::vector<PublishedFileId_t> ids;
        for (const steamlocal::ItemRecord& item : steamlocal::WorkshopStore(store).ItemsOfApp(kAppId))
            ids.push_back(item.id);
        return ids;
    }

    // The program run as Uploader runs it, left running beside the test; what it writes to
    // standard error comes in with its output, line by line.
    static std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& arguments,
                                               const ChildProcess::Variables& variables = {}) {
        // Unlike Uploader, this returns at once. The caller drives the child through WaitForLine,
        // WaitUntilStopped, Resume and Wait, which lets a test order two runs against each other
        // or against a lock the test holds.
        std::vector<std::string> command = ProgramCommand(TESSEL_UPLOADER_PATH);
        command.insert(command.end(), arguments.begin(), arguments.end());
        return std::make_unique<ChildProcess>(
            command, variables, [] {}, ChildProcess::ErrorOutput{ChildProcess::ErrorOutput::To::Output, {}});
    }

    // The files in the upload folders, each as its path inside them with "/" between names; lock
    // files aside.
    static std::vector<std::string> FilesInUploadFolders() {
        // The folder name is appended by plain concatenation, so this relies on GetPath ending
        // with a separator, as the test that fills these folders also does.
        const fs::path uploads = TemporaryDirectory::GetPath() + "BrixWorkshopUploader";
        std::vector<std::string> files;
        std::error_code error;
        // The error_code overloads keep a missing uploads folder, or one that changes during the
        // walk, from throwing: the loop just ends, and the files found so far are returned.
        for (auto entry = fs::recursive_directory_iterator(uploads, error);
             !error && entry != fs::recursive_directory_iterator(); entry.increment(error))
            if (entry->is_regular_file() && entry->path().extension() != ".lock")
                files.push_back(fs::relative(entry->path(), uploads).generic_string());
        std::sort(files.begin(), files.end());
        return files;
    }

    // A new item's files: a content folder with one map, and a preview.
    void MakeItemFiles() {
        // A 5000-byte map of 'm' in the content folder and a 2000-byte preview of 'p'. The tests
        // read these sizes back from the store as "level.map 5000" and previewSize 2000.
        m_workshop.MakeFile("content/level.map", 5000, 'm');
        m_workshop.MakeFile("preview.png", 2000, 'p');
    }

    // A member initializer, so the sandbox exists before SetUp runs, and each test gets a new one.
    WorkshopSandbox m_workshop{kAppId};
    // Counts the exports made in this test, giving each StoredContent call a folder of its own.
    int m_exports = 0;
};

// A description file with no publishedfileid, so publishing it creates an item. Its content and
// preview paths are relative to the file's folder, the work folder where MakeItemFiles puts them.
// Tests edit copies of it by searching for '{', '}' and "480".
const char* const kNewItemFile =
    "\"workshopitem\"\n"
    "{\n"
    "\t\"appid\"\t\t\"480\"\n"
    "\t\"contentfolder\"\t\t\"content\"\n"
    "\t\"previewfile\"\t\t\"preview.png\"\n"
    "\t\"visibility\"\t\t\"1\"\n"
    "\t\"title\"\t\t\"Castle\"\n"
    "\t\"description\"\t\t\"A castle on a hill.\"\n"
    "}\n";
}  // namespace

// Creation writes the new id back into the file right after '{' and prints the id with the item's
// page address. Without a change note, the version gets the note shown, and the metadata starts
// the count at version=1.
TEST_F(CommandLineTest, CreatesThenUpdatesTheSameItemThroughADescriptionFile) {
    MakeItemFiles();
    std::string file = Write("item.vdf", kNewItemFile);

    Outcome created = Uploader({"publish", file});

    ASSERT_EQ(created.status, 0) << created.err;
    std::vector<PublishedFileId_t> ids = StoredIds();
    ASSERT_EQ(ids.size(), 1u);
    PublishedFileId_t id = ids[0];
    std::string withId = kNewItemFile;
    // Example: with id 7, the line \t"publishedfileid"\t\t"7" follows the opening brace, and the
    // rest of the file must match byte for byte.
    withId.insert(withId.find('{') + 1, "\n\t\"publishedfileid\"\t\t\"" + std::to_string(id) + "\"");
    EXPECT_EQ(ReadText(file), withId);
    EXPECT_EQ(created.out, std::to_string(id) +
                               " https://steamcommunity.com/sharedfiles/filedetails/?id=" + std::to_string(id) + "\n");
    auto item = StoredItem(id);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->title, "Castle");
    EXPECT_EQ(item->description, "A castle on a hill.");
    EXPECT_EQ(item->visibility, 1);
    EXPECT_EQ(item->previewSize, 2000u);
    EXPECT_EQ(StoredContent(id), std::vector<std::string>{"level.map 5000"});
    ASSERT_EQ(StoredVersions(id).size(), 1u);
    EXPECT_EQ(StoredVersions(id)[0].changeNote, "Initial creation update.");
    EXPECT_EQ(item->metadata, "version=1");

    // The next run updates the item the file now names; keys left out stay as they were.
    m_workshop.MakeFile("content/level.map", 7000, 'n');
    // The text is read back from the file, which now names the item, so the second run updates
    // that item instead of creating a new one.
    std::string text = ReadText(file);
    const std::string oldTitle = "\t\"title\"\t\t\"Castle\"";
    text.replace(text.find(oldTitle), oldTitle.size(), "\t\"title\"\t\t\"Castle II\"");
    // Everything from the description key up to the closing brace is replaced by a change note.
    // The file then has no description, and the stored description must keep the first run's text.
    text.replace(text.find("\t\"description\""), text.find('}') - text.find("\t\"description\""),
                 "\t\"changenote\"\t\t\"Higher walls.\"\n");
    Write("item.vdf", text);

    Outcome updated = Uploader({"publish", file});

    ASSERT_EQ(updated.status, 0) << updated.err;
    EXPECT_EQ(StoredIds(), std::vector<PublishedFileId_t>{id});
    // The file already names the item, so the update leaves it exactly as the test wrote it.
    EXPECT_EQ(ReadText(file), text);
    auto versions = StoredVersions(id);
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[1].changeNote, "Higher walls.");
    EXPECT_EQ(versions[1].title, "Castle II");
    EXPECT_EQ(StoredItem(id)->description, "A castle on a hill.");
    EXPECT_EQ(StoredContent(id), std::vector<std::string>{"level.map 7000"});
    EXPECT_EQ(StoredItem(id)->metadata, "version=2") << "the count is read back from the platform";
}

// Each case stores an item with the given metadata, then updates it. version=41 is counted up to
// version=42. An empty value, other text, and the zero-led version=07 are left as they were.
TEST_F(CommandLineTest, CountsVersionsOnlyOfItemsThatKeepACount) {
    m_workshop.MakeFile("maps/level.map", 3000, 'm');
    const struct {
        const char* metadata;  // as the item holds it before the update
        const char* expected;  // after
    } kCases[] = {
        {"version=41", "version=42"},
        {"", ""},                                  // published before the count was kept
        {"made by the game", "made by the game"},  // someone else's text is left alone
        {"version=07", "version=07"},
    };
    for (const auto& testCase : kCases) {
        PublishedFileId_t id = 0;
        {
            steamlocal::Store store;
            ASSERT_TRUE(store.Open(m_workshop.GetDataDirectory(), false));
            steamlocal::WorkshopStore workshop(store);
            const auto created = workshop.CreateItem(1, kAppId, k_EWorkshopFileTypeCommunity);
            ASSERT_TRUE(created);
            id = *created;
            steamlocal::VersionRecord version;
            version.title = "Keep";
            ASSERT_TRUE(workshop.AddVersion(id, version));
            ASSERT_TRUE(workshop.SetMetadata(id, testCase.metadata));
        }

        // An update by --item needs a change note, as the bad-input cases show, hence --note; the
        // map is the only content given.
        Outcome updated =
            Uploader({"publish", "--item", std::to_string(id), "--map", "maps/level.map", "--note", "More."});

        ASSERT_EQ(updated.status, 0) << updated.err;
        EXPECT_EQ(StoredItem(id)->metadata, testCase.expected) << testCase.metadata;
    }
}

// Option values reach the store as shown: the --description-file text is taken whole, line break
// included, and unlisted is stored as visibility 3.
TEST_F(CommandLineTest, PublishesFromOptionsAndRemembersThePathsForTheWindow) {
    std::string map = m_workshop.MakeFile("maps/level.map", 3000, 'm');
    std::string preview = m_workshop.MakeFile("maps/preview.png", 1000, 'p');
    std::string description = Write("maps/description.txt", "Line one.\nLine two.");

    // The map is given relative to the working directory and the preview as an absolute path, so
    // the data file is checked for both kinds.
    Outcome created = Uploader({"publish", "--map", "maps/level.map", "--preview", preview, "--title", "Keep",
                                "--description-file", description, "--visibility", "unlisted"});

    ASSERT_EQ(created.status, 0) << created.err;
    ASSERT_EQ(StoredIds().size(), 1u);
    PublishedFileId_t id = StoredIds()[0];
    auto item = StoredItem(id);
    EXPECT_EQ(item->description, "Line one.\nLine two.");
    EXPECT_EQ(item->visibility, 3);
    EXPECT_EQ(StoredContent(id), std::vector<std::string>{"level.map 3000"});
    // The relative map path taken from the working directory as the system writes paths; the
    // absolute preview path as given.
    EXPECT_EQ(ReadText(kDataFile),
              std::to_string(id) + " \"" + Quoted(SystemFormPath(map)) + "\" \"" + Quoted(preview) + "\"\n");

    // An update by id with no --map and no --visibility, so the stored content and visibility 3
    // must stay as the creation left them.
    Outcome updated = Uploader({"publish", "--item", std::to_string(id), "--title", "Keep II", "--note", "Renamed."});

    ASSERT_EQ(updated.status, 0) << updated.err;
    auto versions = StoredVersions(id);
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[1].title, "Keep II");
    EXPECT_EQ(versions[1].changeNote, "Renamed.");
    EXPECT_EQ(StoredItem(id)->visibility, 3);
    EXPECT_EQ(StoredContent(id), std::vector<std::string>{"level.map 3000"});
}

// On this system a backslash is part of a file's name: the remembered path must name the same file.
TEST_F(CommandLineTest, RemembersAPathWithABackslashByteForByte) {
    // MakeFile returns the full path with the backslash as part of the name; the data file must
    // hold that path with the backslash doubled by Quoted.
    std::string map = m_workshop.MakeFile("maps/old\\castle.map", 3000, 'm');
    std::string preview = m_workshop.MakeFile("maps/old\\castle.png", 1000, 'p');

    Outcome created = Uploader({"publish", "--map", "maps/old\\castle.map", "--preview", preview, "--title", "Castle",
                                "--description", "Walls."});

    ASSERT_EQ(created.status, 0) << created.err;
    ASSERT_EQ(StoredIds().size(), 1u);
    EXPECT_EQ(ReadText(kDataFile),
              std::to_string(StoredIds()[0]) + " \"" + Quoted(map) + "\" \"" + Quoted(preview) + "\"\n");
}

// A description file written on Windows, with backslashes in its paths, in a folder of any name
// and depth (spaces, accented letters, more than 260 characters). On this system only "/"
// separates, so a backslash stays part of a name; the relative paths start at the file's folder,
// and the preview path is remembered exactly.
TEST_F(CommandLineTest, PublishesFromADescriptionFileWithWindowsFormPathsInAFolderOfAnyName) {
    // Two folder names with non-ASCII UTF-8 letters and a space, then a 240-byte name, so the
    // description file's full path passes 260 bytes, as asserted below.
    const std::string folder = "Zo\xc3\xab/ch\xc3\xa2teau maps/" + std::string(240, 'x') + "/";
    // The backslash is inside one folder's name, so con\tent is a single folder here.
    m_workshop.MakeFile(folder + "con\\tent/level.map", 5000, 'm');
    const std::string preview = m_workshop.MakeFile(folder + "pre\\view.png", 2000, 'p');
    const std::string file = folder + "item.vdf";
    // In this source, "con\\\\tent" puts two backslashes in the file, which the file's quoting
    // reads back as one, naming the folder made above; the same holds for the preview.
    Write(file,
          "\"workshopitem\"\n"
          "{\n"
          "\t\"appid\"\t\t\"480\"\n"
          "\t\"contentfolder\"\t\t\"con\\\\tent\"\n"
          "\t\"previewfile\"\t\t\"pre\\\\view.png\"\n"
          "\t\"title\"\t\t\"Ch\xc3\xa2teau\"\n"
          "\t\"description\"\t\t\"On a hill.\"\n"
          "}\n");
    // Checked so that the test really covers a path longer than 260 bytes.
    ASSERT_GT(m_workshop.WorkPath(file).size(), 260u);

    Outcome created = Uploader({"publish", file});

    ASSERT_EQ(created.status, 0) << created.err;
    ASSERT_EQ(StoredIds().size(), 1u);
    const PublishedFileId_t id = StoredIds()[0];
    EXPECT_EQ(StoredItem(id)->title, "Ch\xc3\xa2teau");
    EXPECT_EQ(StoredItem(id)->previewSize, 2000u);
    EXPECT_EQ(StoredContent(id), std::vector<std::string>{"level.map 5000"});
    // Inside the data file's quotes the backslash is written escaped, as a pair.
    std::string remembered = preview;
    // The data file doubles the backslash, so a second backslash is inserted before the one in the
    // path. The map field stays empty because the item was given a content folder, not a map.
    remembered.insert(remembered.find('\\'), 1, '\\');
    EXPECT_EQ(ReadText(kDataFile), std::to_string(id) + " \"\" \"" + remembered + "\"\n");
}

// The paths of a description file as the system writes them (on Windows a drive and backslashes):
// a relative content folder taken from the file's folder, and an absolute preview path remembered
// exactly, in folders with spaces and non-ASCII letters, past Windows' old path limit.
TEST_F(CommandLineTest, PublishesFromADescriptionFileWithTheSystemsOwnPaths) {
    const std::string folder = "Zo\xc3\xab/ch\xc3\xa2teau maps/" + std::string(240, 'x') + "/";
    m_workshop.MakeFile(folder + "my maps/con tent/level.map", 5000, 'm');
    // The preview goes into the file as an absolute path and the content folder as a relative one,
    // so both kinds are resolved from a file written with the system's own paths.
    const std::string preview = SystemFormPath(m_workshop.MakeFile(folder + "pre view.png", 2000, 'p'));
    const std::string file = SystemFormPath(m_workshop.WorkPath(folder + "item.vdf"));
    // Quoted doubles whatever backslashes SystemFormPath produced, so the file's quoting reads the
    // paths back unchanged. Here keys and values are separated by one tab, unlike the two tabs in
    // kNewItemFile.
    Write(folder + "item.vdf", "\"workshopitem\"\n{\n\t\"appid\"\t\"480\"\n\t\"contentfolder\"\t\"" +
                                   Quoted(SystemFormPath("my maps/con tent")) + "\"\n\t\"previewfile\"\t\"" +
                                   Quoted(preview) +
                                   "\"\n\t\"title\"\t\"Ch\xc3\xa2teau\"\n\t\"description\"\t\"On a hill.\"\n}\n");
    // The length is checked on the form the program is actually given.
    ASSERT_GT(file.size(), 260u);

    Outcome created = Uploader({"publish", file});

    ASSERT_EQ(created.status, 0) << created.err;
    ASSERT_EQ(StoredIds().size(), 1u);
    const PublishedFileId_t id = StoredIds()[0];
    EXPECT_EQ(StoredItem(id)->title, "Ch\xc3\xa2teau");
    EXPECT_EQ(StoredItem(id)->previewSize, 2000u);
    EXPECT_EQ(StoredContent(id), std::vector<std::string>{"level.map 5000"});
    // The preview path is remembered in the form the file gave it, escaped again inside the data
    // file's quotes.
    EXPECT_EQ(ReadText(kDataFile), std::to_string(id) + " \"\" \"" + Quoted(preview) + "\"\n");
}

// Sixty items are stored directly, titled Map 100 to Map 159 so the first and last can be checked,
// with all four visibility values from i % 4. Every output line must hold four tab-separated
// columns.
TEST_F(CommandLineTest, ListsTheUsersItemsOverEveryPage) {
    steamlocal::Store store;
    ASSERT_TRUE(store.Open(m_workshop.GetDataDirectory(), false));
    steamlocal::WorkshopStore workshop(store);
    const int kItems = 60;  // more than one page of the platform's results
    for (int i = 0; i < kItems; ++i) {
        auto id = workshop.CreateItem(1, kAppId, k_EWorkshopFileTypeCommunity);
        ASSERT_TRUE(id);
        steamlocal::VersionRecord version;
        version.title = "Map " + std::to_string(100 + i);
        version.visibility = i % 4;
        version.changeNote = "Initial creation update.";
        ASSERT_TRUE(workshop.AddVersion(*id, version));
    }

    Outcome listed = Uploader({"list"});

    ASSERT_EQ(listed.status, 0) << listed.err;
    std::istringstream lines(listed.out);
    std::vector<std::string> titles;
    // Each line is split on tabs; none of the titles here holds a tab, so every line should give
    // exactly four columns.
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> columns;
        std::istringstream fields(line);
        for (std::string column; std::getline(fields, column, '\t');)
            columns.push_back(column);
        ASSERT_EQ(columns.size(), 4u) << line;
        // The first column must be the id of an item that is in the store.
        EXPECT_NE(StoredItem(std::stoull(columns[0])), std::nullopt);
        EXPECT_TRUE(columns[1] == "public" || columns[1] == "friends" || columns[1] == "private" ||
                    columns[1] == "unlisted");
        EXPECT_EQ(columns[2].size(), 20u) << columns[2];
        titles.push_back(columns[3]);
    }
    // The count, together with the first and last titles, shows that every page was read, in
    // creation order.
    ASSERT_EQ(titles.size(), static_cast<size_t>(kItems));
    EXPECT_EQ(titles.front(), "Map 100");
    EXPECT_EQ(titles.back(), "Map 159");
}

// Each case must end with status 2 and show its message somewhere in standard error. The messages
// for missing fields are the window's own wording.
TEST_F(CommandLineTest, BadInputIsRefusedWithTheWindowsMessages) {
    MakeItemFiles();
    // preview names the preview.png that MakeItemFiles made; it is written again below, before any
    // case runs.
    std::string map = m_workshop.MakeFile("level.map", 100);
    std::string preview = m_workshop.WorkPath("preview.png");
    // One byte over the 1048576-byte limit that the expected message quotes.
    std::string big = m_workshop.MakeFile("big.png", 1048577);
    std::string fifo = m_workshop.WorkPath("pipe.map");
    // A map path that is not a regular file, which the program must refuse as a folder or special
    // file.
    ASSERT_TRUE(MakeNonRegularFile(fifo));
    std::string otherText = kNewItemFile;
    // The copy differs from kNewItemFile only in its app id, 481 instead of 480.
    otherText.replace(otherText.find("\"480\""), 5, "\"481\"");
    std::string otherGame = Write("other.vdf", otherText);
    std::string badVisibility = Write("visibility.vdf", "workshopitem { title T visibility 7 }");
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // Each case is a separate run. A missing title and an empty one are both refused. An update
    // without a note is refused for the note before item 12345 is looked up, and with a note it is
    // refused as not the user's. A map given as the preview is refused as not a picture, and a tag
    // of 256 bytes is refused.
    const Case cases[] = {
        {{"publish", "--map", map, "--preview", preview, "--description", "D"},
         "Please enter a title for the workshop item."},
        {{"publish", "--map", map, "--preview", preview, "--title", "", "--description", ""},
         "Please enter a title for the workshop item."},
        {{"publish", "--map", map, "--preview", preview, "--title", "T"},
         "Please enter a description for the workshop item."},
        {{"publish", "--item", "12345", "--title", "T"}, "Please enter a change note for the workshop item."},
        {{"publish", "--map", "absent.map", "--preview", preview, "--title", "T", "--description", "D"},
         "Please provide a valid map file for the workshop item."},
        {{"publish", "--content", "absent", "--preview", preview, "--title", "T", "--description", "D"},
         "Please provide a valid content folder for the workshop item."},
        {{"publish", "--map", map, "--title", "T", "--description", "D"},
         "Please provide a valid preview image file with a size that is 1 MB or under for the workshop item."},
        {{"publish", "--map", map, "--preview", big, "--title", "T", "--description", "D"},
         "Preview image: the file is 1048577 bytes; the Workshop takes at most 1048576 bytes (1 MB)."},
        {{"publish", "--map", fifo, "--preview", preview, "--title", "T", "--description", "D"},
         "is not a file (it is a folder or a special file)"},
        {{"publish", "--map", map, "--preview", map, "--title", "T", "--description", "D"},
         "is not a PNG, JPEG or GIF picture"},
        {{"publish", "--map", map, "--preview", preview, "--title", std::string(129, 't'), "--description", "D"},
         "Title is 129 bytes long; the Workshop takes at most 128 bytes"},
        {{"publish", "--map", map, "--preview", preview, "--title", "T", "--description", "D", "--tags",
          "ok, " + std::string(256, 't')},
         "Tags: the tag"},
        {{"publish", "--item", "12345", "--note", "N"}, "Workshop item 12345 is not one of your items for this game."},
        {{"publish", otherGame}, "\"appid\" is 481, but this game's app id is 480"},
        {{"publish", badVisibility}, "visibility.vdf(1): \"visibility\" must be 0 (public), 1 (friends only)"},
        {{"publish", "--title"}, "the option --title needs a value"},
        {{"publish", "--colour", "red"}, "unknown option \"--colour\""},
        {{"publish", "--visibility", "secret"}, "--visibility must be public, friends, private or unlisted"},
        {{"publish", "--item", "x1"}, "--item needs a published file id"},
        {{"publish", "--timeout", "soon"}, "--timeout needs a positive number of seconds"},
        {{"publish", "absent.vdf"}, "absent.vdf: no such item description file"},
        {{"list", "--all"}, "unknown option \"--all\""},
        {{"publish", otherGame, "--title", "T"}, "give either an item description file or field options"},
    };
    // Written again at 2000 bytes before the runs; the cases that name it only need it to exist as
    // a small file.
    m_workshop.MakeFile("preview.png", 2000);
    for (const Case& c : cases) {
        Outcome run = Uploader(c.arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.message << "\nstderr: " << run.err;
    }
    // Every case was refused before an item was created.
    EXPECT_TRUE(StoredIds().empty());
}

// Help for each command goes to standard output with status 0 and starts with that command's usage
// line, and the general help mentions the publish form.
TEST_F(CommandLineTest, EachCommandHasItsHelp) {
    for (const char* command : {"list", "publish"}) {
        Outcome run = Uploader({command, "--help"});
        EXPECT_EQ(run.status, 0);
        // rfind with position 0 can only match at the start, so this is a starts-with check.
        EXPECT_EQ(run.out.rfind(std::string("usage: brix-workshop-uploader ") + command, 0), 0u) << run.out;
    }
    Outcome run = Uploader({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("brix-workshop-uploader publish ..."), std::string::npos);
}

// BRIX_STEAM_FAULTS makes the sandboxed platform answer the named call with the given result. The
// run must end with status 3 and print the message with the numeric result to standard error. With
// --json, it must also print an object on standard output carrying the same message.
TEST_F(CommandLineTest, PlatformFailuresEndWithStatusThreeAndTheSteamError) {
    MakeItemFiles();
    std::string file = Write("item.vdf", kNewItemFile);
    struct Case {
        const char* faults;
        const char* message;
    };
    const Case cases[] = {
        {"CreateItem:Result=15", "Failed to create item. Steam error: Access is denied. (15)"},
        {"SubmitItemUpdate:Result=25", "Failed to update item after creation. Steam error: Limit was exceeded. (25)"},
    };
    for (const Case& c : cases) {
        Outcome run = Uploader({"publish", file, "--json"}, {{"BRIX_STEAM_FAULTS", c.faults}});
        EXPECT_EQ(run.status, 3) << c.faults;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        rapidjson::Document outcome;
        ASSERT_FALSE(outcome.Parse(run.out.c_str()).HasParseError()) << run.out;
        EXPECT_FALSE(outcome["published"].GetBool());
        EXPECT_EQ(outcome["message"].GetString(), std::string(c.message));
    }
    // The list run has no --json, so only its standard error is checked.
    Outcome refused = Uploader({"list"}, {{"BRIX_STEAM_FAULTS", "SendQueryUGCRequest:Result=2"}});
    EXPECT_EQ(refused.status, 3);
    EXPECT_NE(refused.err.find("Failed to read your workshop items. Steam error: Failure. (2)"), std::string::npos)
        << refused.err;
}

// Account 99 was never added in SetUp, so the platform cannot start for it. Both commands must end
// with status 4 and no window.
TEST_F(CommandLineTest, APlatformThatCannotBeReachedEndsWithStatusFourAndNoBox) {
    MakeItemFiles();
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"list"}, std::vector<std::string>{"publish", Write("item.vdf", kNewItemFile)}}) {
        Outcome run = Uploader(arguments, {{"BRIX_STEAM_ACCOUNT", "99"}});
        EXPECT_EQ(run.status, 4) << arguments[0];
        // The sentence the window's box shows, then the platform's reason, as in the box.
        EXPECT_NE(run.err.find("Could not initialize steam.  Make sure the steam client is running.\n\naccount 99 is "
                               "not set up"),
                  std::string::npos)
            << run.err;
    }
}

TEST_F(CommandLineTest, WithoutAnAppIdThePublishingIsForTheGamesOwn) {
    MakeItemFiles();
    // fs::remove returns false without an error when the file is absent, so this step is harmless
    // either way.
    fs::remove("steam_appid.txt");
    Outcome run = Uploader({"publish", "--content", "content", "--preview", "preview.png", "--title", "Castle",
                            "--description", "A castle on a hill."},
                           {{"SteamAppId", ""}});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(StoredIds().size(), 1u);
    // With no steam_appid.txt and SteamAppId set empty, the item is published under 480, the
    // sandbox's app id.
    EXPECT_EQ(StoredItem(StoredIds()[0])->app, 480u);

    // An app id given still counts: the file's "appid" is then another game's.
    std::ofstream("steam_appid.txt") << "731\n";
    // The file still names 480, so with 731 read from steam_appid.txt it is refused with status 2
    // as another game's.
    Outcome other = Uploader({"publish", Write("other.vdf", kNewItemFile)}, {{"SteamAppId", ""}});
    EXPECT_EQ(other.status, 2) << other.err;
    EXPECT_NE(other.err.find("this game's app id is 731"), std::string::npos) << other.err;
}

// Started outside its own folder, where no data file is, the program keeps its data in the user's
// data folder, made for it, and leaves the working directory as it was.
TEST_F(CommandLineTest, RemembersThePathsInTheUsersDataFolderWhenTheWorkingDirectoryHasNoDataFile) {
    // Without the empty data file that SetUp made, the paths must land in
    // DataHome()/brix-workshop-uploader, and no data file may appear in the working directory.
    fs::remove(kDataFile);
    std::string map = m_workshop.MakeFile("maps/level.map", 3000, 'm');
    std::string preview = m_workshop.MakeFile("maps/preview.png", 1000, 'p');
    Outcome created =
        Uploader({"publish", "--map", map, "--preview", preview, "--title", "Keep", "--description", "Walls."});
    ASSERT_EQ(created.status, 0) << created.err;
    const std::string file = m_workshop.DataHome() + "/brix-workshop-uploader/" + kDataFile;
    EXPECT_EQ(ReadText(file), std::to_string(StoredIds().at(0)) + " \"" + map + "\" \"" + preview + "\"\n");
    EXPECT_FALSE(fs::exists(kDataFile));
}

// NeverAnswer makes the update never return, so with --timeout 1 the run gives up with status 3.
// The JSON and the file still name the item created before the hang, so a rerun of the file
// updates it.
TEST_F(CommandLineTest, APlatformThatNeverAnswersEndsAtTheTimeout) {
    MakeItemFiles();
    std::string file = Write("item.vdf", kNewItemFile);

    Outcome run = Uploader({"publish", file, "--timeout", "1", "--json"},
                           {{"BRIX_STEAM_FAULTS", "SubmitItemUpdate:NeverAnswer"}});

    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("No answer from Steam within 1 seconds"), std::string::npos) << run.err;
    rapidjson::Document outcome;
    ASSERT_FALSE(outcome.Parse(run.out.c_str()).HasParseError()) << run.out;
    EXPECT_EQ(outcome["exitStatus"].GetInt(), 3);
    // The item was created before the update hung, and the file names it for the next run.
    ASSERT_EQ(StoredIds().size(), 1u);
    EXPECT_EQ(outcome["publishedFileId"].GetString(), std::to_string(StoredIds()[0]));
    EXPECT_NE(ReadText(file).find("\"publishedfileid\"\t\t\"" + std::to_string(StoredIds()[0]) + "\""),
              std::string::npos);
}

TEST_F(CommandLineTest, ReadsADescriptionFileWithOddQuotingCommentsAndUnknownKeys) {
    MakeItemFiles();
    const std::string text =
        "// made by a build script\n"
        "WorkshopItem {\n"
        "  AppID 480 /* the game */\n"
        "  \"publishedfileid\" \"0\"\n"
        "  contentfolder content\n"
        "  \"PreviewFile\"   \"preview.png\" // beside this file\n"
        "  \"tags\" { \"a\" \"b\" }\n"
        "  \"metadata\" \"ignored\"\n"
        "  title \"The \\\"Keep\\\"\"\n"
        "  description \"Two\\nlines, a // not a comment\"\n"
        "  visibility 2\n"
        "}\n";
    std::string file = Write("odd.vdf", text);

    Outcome run = Uploader({"publish", file});

    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(StoredIds().size(), 1u);
    PublishedFileId_t id = StoredIds()[0];
    auto item = StoredItem(id);
    EXPECT_EQ(item->title, "The \"Keep\"");
    EXPECT_EQ(item->description, "Two\nlines, a // not a comment");
    EXPECT_EQ(item->visibility, 2);
    EXPECT_NE(run.err.find("odd.vdf(7): unknown block \"tags\" ignored"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("odd.vdf(8): unknown key \"metadata\" ignored"), std::string::npos) << run.err;
    std::string expected = text;
    // An id of "0" counts as a new item, and the created id replaces just those three bytes.
    expected.replace(expected.find("\"0\""), 3, "\"" + std::to_string(id) + "\"");
    EXPECT_EQ(ReadText(file), expected);
}

// The field names and types of the --json result on success: published, exitStatus 0, the id as a
// string, result 1 with its text "Success", and the page address.
TEST_F(CommandLineTest, TheJsonOutcomeParsesBack) {
    MakeItemFiles();
    Outcome run = Uploader({"publish", Write("item.vdf", kNewItemFile), "--json"});

    ASSERT_EQ(run.status, 0) << run.err;
    rapidjson::Document outcome;
    ASSERT_FALSE(outcome.Parse(run.out.c_str()).HasParseError()) << run.out;
    ASSERT_TRUE(outcome.IsObject());
    std::string id = std::to_string(StoredIds().at(0));
    EXPECT_TRUE(outcome["published"].GetBool());
    EXPECT_EQ(outcome["exitStatus"].GetInt(), 0);
    EXPECT_EQ(outcome["publishedFileId"].GetString(), id);
    EXPECT_EQ(outcome["result"].GetInt(), 1);
    EXPECT_EQ(outcome["resultText"].GetString(), std::string("Success"));
    EXPECT_EQ(outcome["url"].GetString(), "https://steamcommunity.com/sharedfiles/filedetails/?id=" + id);
}

// Two updates of one item at once on one machine: the second reads the item's version count only
// once the first is in, so each names a version of its own.
TEST_F(CommandLineTest, UpdatesOfOneItemAtOnceCountDistinctVersions) {
    const std::string map = m_workshop.MakeFile("maps/level.map", 3000, 'm');
    const std::string preview = m_workshop.MakeFile("maps/level.png", 200);
    Outcome created =
        Uploader({"publish", "--title", "Castle", "--description", "D", "--map", map, "--preview", preview});
    ASSERT_EQ(created.status, 0) << created.err;
    ASSERT_EQ(StoredIds().size(), 1u);
    const std::string id = std::to_string(StoredIds()[0]);
    // BRIX_STEAM_PAUSE_POINT stops a run at submission-started, so the test decides when each run
    // goes on; WaitUntilStopped returns once the child has stopped there.
    const ChildProcess::Variables paused = {{"BRIX_STEAM_PAUSE_POINT", "submission-started"}};

    // The first stops with its update submitted, the count it wrote not yet stored.
    auto first = Start({"publish", "--item", id, "--map", map, "--note", "First."}, paused);
    ASSERT_TRUE(first->WaitUntilStopped());
    // WaitForLine returns the rest of the line after the given text, so this checks that the
    // second run printed that it is waiting for the first.
    auto second = Start({"publish", "--item", id, "--map", map, "--note", "Second."}, paused);
    ASSERT_EQ(second->WaitForLine("waiting for another upload"), " of this item")
        << "the second went on without waiting: " << second->GetOutput();
    // The second run can only reach its own pause point after the first ends; resuming it then
    // lets it finish.
    first->Resume();
    ASSERT_EQ(first->Wait(), 0) << first->GetOutput();
    ASSERT_TRUE(second->WaitUntilStopped());
    second->Resume();
    ASSERT_EQ(second->Wait(), 0) << second->GetOutput();

    // One creation and two updates give three versions. version=3 shows that the two updates did
    // not both write version=2.
    EXPECT_EQ(StoredVersions(StoredIds()[0]).size(), 3u);
    EXPECT_EQ(StoredItem(StoredIds()[0])->metadata, "version=3");
}

// A run that ends without the platform's answer (here at its time-out) takes its map copy with it;
// a run removes what ended runs left, and never what a run still going holds.
TEST_F(CommandLineTest, LeavesNoMapCopyBehindAndRemovesOnlyWhatEndedRunsLeft) {
    // 1-1 has a lock file that no process holds, and 42 has none. 2-1's lock is held by this test
    // through live, so after the run only 2-1/level.map may remain.
    const std::string uploads = TemporaryDirectory::GetPath() + "BrixWorkshopUploader/";
    // Left by a run that was killed: a folder whose lock file nobody holds, and one of an earlier
    // version of the program, per item.
    fs::create_directories(uploads + "1-1");
    std::ofstream(uploads + "1-1/old.map") << "old";
    std::ofstream(uploads + "1-1.lock").flush();
    fs::create_directories(uploads + "42");
    std::ofstream(uploads + "42/old.map") << "old";
    // Held by a run still going: this process stands in for it.
    fs::create_directories(uploads + "2-1");
    std::ofstream(uploads + "2-1/level.map") << "uploading";
    // live is held until the test ends. NotAtAll makes Acquire return at once, so the test asserts
    // that it actually holds the lock.
    const FileLock live = FileLock::Acquire(uploads + "2-1.lock", LockWait::NotAtAll, true);
    ASSERT_TRUE(live.IsHeld());
    const std::string map = m_workshop.MakeFile("maps/castle.map", 3000, 'm');
    const std::string preview = m_workshop.MakeFile("maps/castle.png", 200);

    Outcome run = Uploader(
        {"publish", "--title", "Castle", "--description", "D", "--map", map, "--preview", preview, "--timeout", "1"},
        {{"BRIX_STEAM_FAULTS", "SubmitItemUpdate:NeverAnswer"}});

    EXPECT_EQ(run.status, 3) << run.err;
    // The run's own copy is gone, and so are both stale folders; the folder whose lock is held
    // stays.
    EXPECT_EQ(FilesInUploadFolders(), std::vector<std::string>{"2-1/level.map"});
}

// The value 0 is followed directly by a comment, with no space between. The id written back must
// be quoted and keep the comment after it, so the second run reads the new id and adds a version
// instead of creating a second item.
TEST_F(CommandLineTest, TheIdWrittenBackAfterAValueWithACommentIsTheOneTheNextRunReads) {
    MakeItemFiles();
    const std::string text =
        "workshopitem\n"
        "{\n"
        "\t\"publishedfileid\" 0// new\n"
        "\tcontentfolder content\n"
        "\tpreviewfile preview.png\n"
        "\ttitle Castle\n"
        "\tdescription \"A castle.\"\n"
        "\tchangenote \"Higher walls.\"\n"
        "}";
    std::string file = Write("item.vdf", text);

    Outcome created = Uploader({"publish", file});
    Outcome updated = Uploader({"publish", file});

    ASSERT_EQ(created.status, 0) << created.err;
    ASSERT_EQ(updated.status, 0) << updated.err;
    ASSERT_EQ(StoredIds().size(), 1u);
    const PublishedFileId_t id = StoredIds()[0];
    std::string expected = text;
    // Example: with id 7, the 0 becomes "7", giving "7"// new with the comment intact.
    expected.replace(expected.find("0// new"), 1, "\"" + std::to_string(id) + "\"");
    EXPECT_EQ(ReadText(file), expected);
    EXPECT_EQ(StoredVersions(id).size(), 2u);
}

// The test holds the description file's lock to stand for a first run. The second run must wait,
// then read the id the first wrote back and update that item instead of creating another.
TEST_F(CommandLineTest, ASecondRunOfOneFileWaitsAndUpdatesTheItemTheFirstWroteBack) {
    MakeItemFiles();
    std::string text = kNewItemFile;
    text.insert(text.find('}'), "\t\"changenote\"\t\t\"Again.\"\n");
    std::string file = Write("item.vdf", text);
    // This test stands in for the first run: it holds the file's lock, as a publication does.
    std::optional<FileLock> firstRun = FileLock::Acquire(file, LockWait::NotAtAll);
    ASSERT_TRUE(firstRun->IsHeld());

    std::unique_ptr<ChildProcess> second = Start({"publish", file});
    ASSERT_EQ(second->WaitForLine("Waiting for another publish of "), file + " to finish...")
        << "the second run did not wait:\n"
        << second->GetOutput();

    // Meanwhile the first run creates its item and writes the id back as a publication does,
    // replacing the file, then ends.
    const PublishedFileId_t id = StoreItem("Castle");
    std::string withId = ReadText(file);
    withId.insert(withId.find('{') + 1, "\n\t\"publishedfileid\"\t\t\"" + std::to_string(id) + "\"");
    // The file is replaced while the second run still waits on the lock, so the id is there before
    // it reads the file.
    ASSERT_TRUE(FileWriter::ReplaceContents(file, withId.data(), withId.size()));
    // Releasing the lock lets the second run continue; it reads the file only now and so sees the
    // id.
    firstRun.reset();

    EXPECT_EQ(second->Wait(), 0) << second->GetOutput();
    EXPECT_EQ(StoredIds(), std::vector<PublishedFileId_t>{id}) << "the second run created another item";
    // Two versions: the one StoreItem added and the second run's update, which carries its change
    // note.
    ASSERT_EQ(StoredVersions(id).size(), 2u);
    EXPECT_EQ(StoredVersions(id)[1].changeNote, "Again.");
}

// A leftover .write- file of an interrupted write is removed only when it belongs to the file
// being published; another file's leftover is kept.
TEST_F(CommandLineTest, WritesLeftByAKilledRunBesideTheFileAreRemoved) {
    MakeItemFiles();
    std::string file = Write("item.vdf", kNewItemFile);
    std::string killed = Write("item.vdf.write-Ab12Cd", "\"workshopitem\" {");
    std::string others = Write("other.vdf.write-Ab12Cd", "another file's");

    Outcome run = Uploader({"publish", file});

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(others));
}

// Three time-outs, each creating one item. An update that never answers, after creation from a
// file and after creation from options, and a creation answered too late for its id to be learned.
// Each run's JSON message must also appear in standard error.
TEST_F(CommandLineTest, ATimeOutSaysWhichItemWasCreated) {
    MakeItemFiles();
    struct Case {
        const char* faults;
        bool fromFile;
        const char* message;  // after "Workshop item <id>" when an item was created
    };
    const Case kCases[] = {
        {"SubmitItemUpdate:NeverAnswer", true, " was created; item.vdf names it, so publishing the file again"},
        {"SubmitItemUpdate:NeverAnswer", false, " was created; publish to it with --item "},
        // The platform creates the item but answers too late to name it.
        {"CreateItem:Delay=1000000", true, "Steam may still create the item: \"brix-workshop-uploader list\""},
    };
    for (const Case& c : kCases) {
        // Written again each round, so no id is left over from an earlier round and every round
        // starts as a creation.
        std::string file = Write("item.vdf", kNewItemFile);
        std::vector<std::string> arguments = {"publish", "--timeout", "1", "--json"};
        if (c.fromFile)
            arguments.push_back("item.vdf");
        else
            arguments.insert(arguments.end(), {"--content", "content", "--preview", "preview.png", "--title", "T",
                                               "--description", "D"});
        // Ids from earlier rounds are removed below, so only the item this round created is
        // counted.
        const std::vector<PublishedFileId_t> before = StoredIds();

        Outcome run = Uploader(arguments, {{"BRIX_STEAM_FAULTS", c.faults}});

        EXPECT_EQ(run.status, 3) << c.faults;
        std::vector<PublishedFileId_t> created = StoredIds();
        created.erase(std::remove_if(created.begin(), created.end(),
                                     [&](PublishedFileId_t id) {
                                         return std::find(before.begin(), before.end(), id) != before.end();
                                     }),
                      created.end());
        ASSERT_EQ(created.size(), 1u) << c.faults;
        const std::string id = std::to_string(created[0]);
        rapidjson::Document outcome;
        ASSERT_FALSE(outcome.Parse(run.out.c_str()).HasParseError()) << run.out;
        const std::string message = outcome["message"].GetString();
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        // When the creation itself timed out, the run never learned the id, so the JSON holds "0"
        // and the message points to the list command instead.
        if (std::string(c.faults).rfind("CreateItem", 0) == 0) {
            EXPECT_EQ(outcome["publishedFileId"].GetString(), std::string("0"));
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            continue;
        }
        EXPECT_EQ(outcome["publishedFileId"].GetString(), id);
        // Example: with id 7 from the file, the message holds "Workshop item 7 was created;
        // item.vdf names it, ...".
        EXPECT_NE(message.find("Workshop item " + id + c.message), std::string::npos) << message;
        // Named as soon as it was created, before anything was uploaded.
        EXPECT_NE(run.err.find("Created Workshop item " + id + ".\n"), std::string::npos) << run.err;
    }
}

// The map path ends in byte 0xE9, which alone is not valid UTF-8. In the JSON message it must
// become the replacement character, EF BF BD in UTF-8, so that a validating parse succeeds.
TEST_F(CommandLineTest, JsonOutputIsValidUtf8WhateverThePathsHoldInBytes) {
    MakeItemFiles();
    // A folder where the map should be, named in Latin-1: the message names it.
    fs::create_directory(m_workshop.WorkPath("caf\xE9"));

    Outcome run = Uploader(
        {"publish", "--json", "--map", "caf\xE9", "--preview", "preview.png", "--title", "T", "--description", "D"});

    EXPECT_EQ(run.status, 2);
    rapidjson::Document outcome;
    // kParseValidateEncodingFlag makes rapidjson reject invalid UTF-8, which a parse without it
    // would let through.
    ASSERT_FALSE(outcome.Parse<rapidjson::kParseValidateEncodingFlag>(run.out.c_str()).HasParseError()) << run.out;
    EXPECT_EQ(std::string(outcome["message"].GetString()).rfind("Map file: \"caf\xEF\xBF\xBD\" is not a file", 0), 0u)
        << outcome["message"].GetString();
}

// A description file holds what its editor saved, on Windows often text in the system's code page
// rather than UTF-8: a message that quotes it is still valid UTF-8.
TEST_F(CommandLineTest, JsonOutputIsValidUtf8WhateverADescriptionFileHoldsInBytes) {
    MakeItemFiles();
    const std::string file = Write("item.vdf", "workshopitem\n{\n\tappid \"caf\xE9\"\n}\n");

    Outcome run = Uploader({"publish", "--json", file});

    EXPECT_EQ(run.status, 2);
    rapidjson::Document outcome;
    ASSERT_FALSE(outcome.Parse<rapidjson::kParseValidateEncodingFlag>(run.out.c_str()).HasParseError()) << run.out;
    EXPECT_EQ(std::string(outcome["message"].GetString()),
              file + "(3): \"appid\" must be a positive number, not \"caf\xEF\xBF\xBD\"");
    EXPECT_TRUE(StoredIds().empty());
}

// A description file of exactly 65536 bytes is accepted, and one of 65537 is refused and left
// unchanged. An 8000-byte --description-file is refused against the 7999-byte limit.
TEST_F(CommandLineTest, OversizedDescriptionFilesAreRefusedUnreadWithTheLimitAndTheSize) {
    MakeItemFiles();
    // A valid file, swollen by a comment.
    std::string text = kNewItemFile;
    // Pads the text to exactly 64 KiB, with 3 for the "// " prefix. If kNewItemFile is N bytes,
    // the comment adds 3 + 65536 - N - 3 bytes, for a total of 65536.
    text += "// " + std::string(64 * 1024 - text.size() - 3, 'x');
    std::string atLimit = Write("limit.vdf", text);
    std::string over = Write("over.vdf", text + "x");
    std::string description = Write("description.txt", std::string(8000, 'd'));
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case kCases[] = {
        {{"publish", over}, over + ": the file is 65537 bytes; an item description file may be at most 65536 bytes."},
        {{"publish", "--map", "content/level.map", "--preview", "preview.png", "--title", "T", "--description-file",
          description},
         "--description-file: " + description +
             " is 8000 bytes; the Workshop takes a description of at most 7999 bytes."},
    };
    for (const Case& c : kCases) {
        Outcome run = Uploader(c.arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_TRUE(StoredIds().empty());
    // EXPECT_TRUE prints only the given message on failure, not the two 64 KiB texts.
    EXPECT_TRUE(ReadText(over) == text + "x") << "the refused file was changed";

    // Run last, after the refusals have been checked against an empty store.
    Outcome run = Uploader({"publish", atLimit});
    EXPECT_EQ(run.status, 0) << run.err;
}
