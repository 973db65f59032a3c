// The uploader window end to end: the real window, main loop and local Workshop, driven as a
// user would, through the controls' own events.
#include "engine/base/QuoteText.h"
#include "engine/globals/EngineGlobals.h"
#include "engine/steam/OnlineServiceSteam.h"
#include "engine/steam/SteamWorkshop.h"
#include "engine/steam/SteamWorkshopItem.h"
#include "platform/steam/faults/SteamFaults.h"
#include "platform/steam/store/Store.h"
#include "platform/steam/store/WorkshopStore.h"
#include "steam/steam_api.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/NonRegularFile.h"
#include "tests/support/ProgramCommand.h"
#include "tests/support/TemporaryDirectoryVariable.h"
#include "tests/support/ThisProcess.h"
#include "tests/support/Utf8Path.h"
#include "tests/uploader/window/UploaderWindowFixture.h"
#include "uploader/publishing/UploadFolder.h"
#include "uploader/publishing/UploaderData.h"
#include "uploader/window/WxWorkshopUploaderFrame.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

namespace {
// Adds helpers to the window fixture that fill the form, publish through the window, and read back
// what the local store and its admin export hold.
class UploaderWindowTest : public UploaderWindowFixture {
protected:
    // Index 1 is the second choice, "Friends only" in the order the layout test checks.
    void ChooseVisibility(int index) { m_ui.m_visibilityRadioBox->SetSelection(index); }

    void FillNewItem(const std::string& title, const std::string& mapName) {
        // Row 0 is the "Create New" row, so selecting it starts a new item. The map and preview
        // are then written with sizes of 5000 and 2000 bytes, which keeps the preview well under
        // the 1 MB limit.
        SelectRow(0);
        Type(m_ui.m_titleText, title);
        Type(m_ui.m_descriptionText, "A map of " + title + ".");
        ChooseVisibility(1);
        TypePath(m_ui.m_mapFilePath, WritePath("maps/" + mapName, 5000, 'm'));
        TypePath(m_ui.m_previewImageFilePath, WritePath("maps/preview.png", 2000, 'p'));
    }

    // Publishes a new item through the window and returns its id.
    PublishedFileId_t Publish(const std::string& title, const std::string& mapName = "level.map") {
        FillNewItem(title, mapName);
        ClickUpload();
        // The click only starts the upload, so the window must be busy right after it;
        // WaitWhileBusy then runs the loop until the upload ends.
        EXPECT_TRUE(m_frame->IsBusy());
        EXPECT_TRUE(WaitWhileBusy());
        const auto& items = Workshop().m_authoredItems;
        // The id is read from the last authored item; 0 when the workshop holds none, as after a
        // failed creation.
        return items.empty() ? 0 : items.back()->m_details.m_nPublishedFileId;
    }

    std::vector<steamlocal::VersionRecord> StoredVersions(PublishedFileId_t id) {
        steamlocal::Store store;
        EXPECT_TRUE(store.Open(std::getenv("BRIX_STEAM_DATA_DIR"), false));
        return steamlocal::WorkshopStore(store).Versions(id);
    }
    // The names of the files in the item's latest stored content, exported into a folder of its own.
    std::vector<std::string> StoredContent(PublishedFileId_t id) {
        // The counter gives each export its own folder, so two exports of the same item in one
        // test never mix their files.
        const std::string folder = WorkPath("export-" + std::to_string(id) + "-" + std::to_string(++m_exports));
        // The admin command exits with 0 when the export succeeds.
        EXPECT_EQ(Admin({"export", std::to_string(id), folder}), 0);
        const fs::path target = PathFromUtf8(folder);
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(target))
            names.push_back(Utf8FromPath(fs::relative(entry.path(), target)));
        // Sorting the names makes the comparison independent of the order the directory iterator
        // returns.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Saves what the window shows, as a screenshot in "artifacts" beside the test program.
    void SaveScreenshot(const std::string& name) {
        fs::path directory = PathFromUtf8(ThisProcess::ExecutablePath()).parent_path() / "artifacts";
        fs::create_directories(directory);
        // Raise, Update and 30 ticks let the window be drawn on top first, because the capture
        // copies screen pixels and would include anything covering the window.
        m_frame->Raise();
        m_frame->Update();
        RunTicks(30);
        wxRect area = m_frame->GetScreenRect();
        wxBitmap picture(area.GetWidth(), area.GetHeight());
        wxMemoryDC target(picture);
        wxScreenDC screen;
        target.Blit(0, 0, area.GetWidth(), area.GetHeight(), &screen, area.GetX(), area.GetY());
        // The bitmap is deselected from the memory DC before it is saved, as wx requires.
        target.SelectObject(wxNullBitmap);
        EXPECT_TRUE(picture.SaveFile(wxString::FromUTF8(Utf8FromPath(directory / name)), wxBITMAP_TYPE_PNG));
    }

    int m_exports = 0;
};
}  // namespace

TEST_F(UploaderWindowTest, PublishesANewMap) {
    // A fresh window lists only the "Create New" row.
    EXPECT_EQ(m_ui.ListRowCount(), 1u);
    EXPECT_EQ(ListLabel(0), "Create New");
    // The change note is disabled for a new item. Text typed into it anyway must not be stored:
    // the stored note below is "Initial creation update."
    EXPECT_FALSE(m_ui.m_changeNoteText->IsThisEnabled());
    Type(m_ui.m_changeNoteText, "ignored for a new item");

    PublishedFileId_t id = Publish("Castle");

    EXPECT_TRUE(Boxes().empty());
    // The ASSERT ends the test on a zero or small id before the store lookups below depend on it.
    ASSERT_GT(id, 1ull << 32);
    auto item = StoredItem(id);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->title, "Castle");
    EXPECT_EQ(item->description, "A map of Castle.");
    // 1 is the visibility chosen by FillNewItem.
    EXPECT_EQ(item->visibility, 1);
    EXPECT_EQ(item->previewSize, 2000u);
    auto versions = StoredVersions(id);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0].changeNote, "Initial creation update.");
    EXPECT_EQ(StoredContent(id), std::vector<std::string>{"level.map"});

    ASSERT_EQ(m_ui.ListRowCount(), 2u);
    // A row's label is the title, two spaces, then the id in parentheses.
    EXPECT_EQ(ListLabel(1), "Castle  (" + std::to_string(id) + ")");
    // After publishing, the new item's row is the one selected.
    EXPECT_EQ(m_ui.SelectedListRow(), 1);
    EXPECT_TRUE(m_ui.m_workshopItemList->IsEnabled());
    SaveScreenshot("uploader-after-publishing.png");
}

TEST_F(UploaderWindowTest, PublishesANewVersionWithItsChangeNote) {
    PublishedFileId_t id = Publish("Castle", "a.map");
    // Selecting the item's row loads its stored fields back into the form, including the title and
    // visibility 1 chosen at publishing.
    SelectRow(1);
    EXPECT_TRUE(m_ui.m_changeNoteText->IsThisEnabled());
    EXPECT_EQ(m_ui.m_titleText->GetValue(), "Castle");
    EXPECT_EQ(m_ui.m_visibilityRadioBox->GetSelection(), 1);
    Type(m_ui.m_titleText, "Castle II");
    Type(m_ui.m_changeNoteText, "Higher walls.");
    // The new map is 100 bytes and has another name, so the export can tell it apart from the
    // first upload's a.map.
    TypePath(m_ui.m_mapFilePath, WritePath("maps/b.map", 100));
    TypePath(m_ui.m_previewImageFilePath, WritePath("maps/preview.png", 2000, 'p'));

    ClickUpload();
    ASSERT_TRUE(WaitWhileBusy());

    EXPECT_TRUE(Boxes().empty());
    auto versions = StoredVersions(id);
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[1].changeNote, "Higher walls.");
    EXPECT_EQ(versions[1].title, "Castle II");
    // Only the map of this upload is submitted, never one left from an earlier upload.
    EXPECT_EQ(StoredContent(id), std::vector<std::string>{"b.map"});
    // The list shows the new title at once, and the change note is cleared for the next version.
    EXPECT_EQ(ListLabel(1), "Castle II  (" + std::to_string(id) + ")");
    // The change note is emptied once the new version is stored.
    EXPECT_EQ(m_ui.m_changeNoteText->GetValue(), "");
}

// Folders and files named as players name them, with letters beyond ASCII and spaces: the map and
// preview are published and updated, and their paths remembered and shown, byte for byte.
TEST_F(UploaderWindowTest, PublishesAndUpdatesFromPathsWithAccentsAndSpaces) {
    // Both the folder and the file names contain non-ASCII UTF-8 bytes and spaces.
    const std::string map = WritePath("Zo\xc3\xab's maps/ch\xc3\xa2teau fort.map", 5000, 'm');
    const std::string preview = WritePath("aper\xc3\xa7us/vue du ch\xc3\xa2teau.png", 2000, 'p');
    SelectRow(0);
    Type(m_ui.m_titleText, "Ch\xc3\xa2teau");
    Type(m_ui.m_descriptionText, "Un ch\xc3\xa2teau fort.");
    TypePath(m_ui.m_mapFilePath, map);
    TypePath(m_ui.m_previewImageFilePath, preview);
    ClickUpload();
    ASSERT_TRUE(WaitWhileBusy());
    EXPECT_TRUE(Boxes().empty());
    ASSERT_EQ(Workshop().m_authoredItems.size(), 1u);
    const PublishedFileId_t id = Workshop().m_authoredItems[0]->m_details.m_nPublishedFileId;
    EXPECT_EQ(StoredItem(id)->previewSize, 2000u);
    EXPECT_EQ(StoredContent(id), std::vector<std::string>{"ch\xc3\xa2teau fort.map"});
    EXPECT_EQ(ListLabel(1), "Ch\xc3\xa2teau  (" + std::to_string(id) + ")");

    // Moving to row 0 and back makes the window reload the paths it remembered for the item, so
    // the checks below compare the remembered values byte for byte.
    SelectRow(0);
    SelectRow(1);
    EXPECT_EQ(m_ui.m_mapFilePath->GetTextCtrlValue().utf8_string(), map);
    EXPECT_EQ(m_ui.m_previewImageFilePath->GetTextCtrlValue().utf8_string(), preview);
    // The second map's name also contains a comma.
    const std::string summerMap = WritePath("Zo\xc3\xab's maps/ch\xc3\xa2teau fort, \xc3\xa9t\xc3\xa9.map", 100);
    TypePath(m_ui.m_mapFilePath, summerMap);
    Type(m_ui.m_changeNoteText, "En \xc3\xa9t\xc3\xa9.");
    ClickUpload();
    ASSERT_TRUE(WaitWhileBusy());
    EXPECT_TRUE(Boxes().empty());
    const auto versions = StoredVersions(id);
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[1].changeNote, "En \xc3\xa9t\xc3\xa9.");
    EXPECT_EQ(StoredContent(id), std::vector<std::string>{"ch\xc3\xa2teau fort, \xc3\xa9t\xc3\xa9.map"});
    ItemPathsMap saved;
    // LoadUploaderData reads the saved data file. The map path must be the second one, and the
    // preview must keep its first path because it was not retyped.
    LoadUploaderData(saved);
    EXPECT_EQ(saved[id].mapFilePath, summerMap);
    EXPECT_EQ(saved[id].previewImageFilePath, preview);
}

TEST_F(UploaderWindowTest, EachCheckShowsItsMessageAndMovesTheFocus) {
    // Each case breaks one field of an otherwise valid form, then names the message and the window
    // that must get focus.
    struct Case {
        const char* name;
        std::function<void()> breakField;
        const char* message;
        wxWindow* focus;
    };
    const Case cases[] = {
        {"title",
         [&] {
             // The description is emptied too, yet only the title message is expected, so the
             // title must be checked before the description.
             Type(m_ui.m_titleText, "");
             Type(m_ui.m_descriptionText, "");
         },
         "Please enter a title for the workshop item.", m_ui.m_titleText},
        {"description", [&] { Type(m_ui.m_descriptionText, ""); }, "Please enter a description for the workshop item.",
         m_ui.m_descriptionText},
        {"map", [&] { TypePath(m_ui.m_mapFilePath, WorkPath("absent.map")); },
         "Please provide a valid map file for the workshop item.", m_ui.m_mapFilePath->GetTextCtrl()},
        {"preview", [&] { TypePath(m_ui.m_previewImageFilePath, ""); },
         "Please provide a valid preview image file with a size that is 1 MB or under for the workshop item.",
         m_ui.m_previewImageFilePath->GetTextCtrl()},
    };
    for (const Case& c : cases) {
        // Each round refills the form from row 0, and the upload button gets focus, so a move of
        // focus to the faulty field can be observed.
        FillNewItem("Castle", "level.map");
        c.breakField();
        m_ui.m_uploadButton->SetFocus();
        size_t before = Boxes().size();
        ClickUpload();
        // Two ticks let queued events run before the box count and focus are checked.
        RunTicks(2);
        ASSERT_EQ(Boxes().size(), before + 1) << c.name;
        EXPECT_EQ(Boxes().back().text, c.message) << c.name;
        EXPECT_EQ(Boxes().back().caption, "Verification Error") << c.name;
        EXPECT_FALSE(m_frame->IsBusy()) << c.name;
        EXPECT_TRUE(m_ui.m_workshopItemList->IsEnabled()) << c.name;
        wxWindow* focus = wxWindow::FindFocus();
        // Focus may rest on the expected window itself or on a native child of it.
        EXPECT_TRUE(focus == c.focus || (focus && focus->GetParent() == c.focus)) << c.name;
    }
    // No case may have created an item.
    EXPECT_TRUE(Workshop().m_authoredItems.empty());
}

TEST_F(UploaderWindowTest, AnExistingItemNeedsAChangeNote) {
    Publish("Castle");
    SelectRow(1);
    // An existing item with an empty change note fails the check, and focus moves to the change
    // note field.
    Type(m_ui.m_changeNoteText, "");
    TypePath(m_ui.m_mapFilePath, WritePath("maps/level.map", 10));
    TypePath(m_ui.m_previewImageFilePath, WritePath("maps/preview.png", 2000));
    ClickUpload();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Please enter a change note for the workshop item.");
    EXPECT_EQ(wxWindow::FindFocus(), m_ui.m_changeNoteText);
}

TEST_F(UploaderWindowTest, PreviewMayBeExactlyOneMebibyte) {
    FillNewItem("Castle", "level.map");
    // 1048577 bytes is one byte over 1048576 (1024 × 1024).
    TypePath(m_ui.m_previewImageFilePath, WritePath("maps/big.png", 1048577));
    // Focus starts on the title, so the move to the preview field can be observed.
    m_ui.m_titleText->SetFocus();
    ClickUpload();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text,
              "Preview image: the file is 1048577 bytes; the Workshop takes at most 1048576 bytes (1 MB). "
              "Please choose a smaller image.");
    EXPECT_EQ(Boxes()[0].caption, "Verification Error");
    EXPECT_EQ(wxWindow::FindFocus(), m_ui.m_previewImageFilePath->GetTextCtrl());

    // Exactly 1048576 bytes passes: the upload finishes, and the box count stays at 1.
    TypePath(m_ui.m_previewImageFilePath, WritePath("maps/exact.png", 1048576));
    ClickUpload();
    ASSERT_TRUE(WaitWhileBusy());
    EXPECT_EQ(Boxes().size(), 1u);
    ASSERT_EQ(Workshop().m_authoredItems.size(), 1u);
    EXPECT_EQ(StoredItem(Workshop().m_authoredItems[0]->m_details.m_nPublishedFileId)->previewSize, 1048576u);
}

// A map or preview that is no regular file is refused by the checks without opening it: a FIFO
// would make the window wait for a writer that never comes, frozen on the toolkit's thread.
TEST_F(UploaderWindowTest, SpecialFilesAreRefusedWithoutWaitingOnThem) {
    PublishedFileId_t id = Publish("Castle");
    std::string fifo = WorkPath("maps/pipe");
    // MakeNonRegularFile creates the special file used as the map in the first case and as the
    // preview in the last case.
    ASSERT_TRUE(MakeNonRegularFile(fifo));
    std::string preview = WritePath("maps/preview.png", 2000);
    struct Case {
        std::string map;
        std::string preview;
        const char* caption;
        std::string text;
    };
    // The cases are a special file, a folder, a device path, and a special file given as the
    // preview. The preview case gets the general preview message instead of the "is not a file"
    // text.
    const Case cases[] = {
        {fifo, preview, "Verification Error",
         "Map file: \"" + fifo +
             "\" is not a file (it is a folder or a special file). Please choose the map file itself."},
        {WorkPath("maps"), preview, "Verification Error",
         "Map file: \"" + WorkPath("maps") +
             "\" is not a file (it is a folder or a special file). Please choose the map file itself."},
        {DevicePath(), preview, "Verification Error",
         "Map file: \"" + DevicePath() +
             "\" is not a file (it is a folder or a special file). Please choose the map file itself."},
        {WritePath("maps/level.map", 10), fifo, "Verification Error",
         "Please provide a valid preview image file with a size that is 1 MB or under for the workshop item."},
    };
    for (const Case& c : cases) {
        // Each round selects the existing item's row again and fills a complete update before
        // pointing it at the special path.
        SelectRow(1);
        Type(m_ui.m_changeNoteText, "From somewhere odd.");
        TypePath(m_ui.m_mapFilePath, c.map);
        TypePath(m_ui.m_previewImageFilePath, c.preview);
        size_t before = Boxes().size();
        ClickUpload();
        ASSERT_EQ(Boxes().size(), before + 1) << c.map;
        EXPECT_EQ(Boxes().back().caption, c.caption) << c.map;
        EXPECT_EQ(Boxes().back().text, c.text) << c.map;
        // The refusal happens before any upload starts: the window is never busy.
        EXPECT_FALSE(m_frame->IsBusy()) << c.map;
    }
    // Nothing was submitted, so only the first version is stored.
    EXPECT_EQ(StoredVersions(id).size(), 1u);
}

TEST_F(UploaderWindowTest, PlatformErrorsAreShownWithTheirText) {
    // Each case gives the request kind to fail, the result code to return, whether the update
    // targets the existing item, and the expected caption and start of the message.
    struct Case {
        ESteamRequestKind kind;
        int result;
        bool existing;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {k_ESteamRequestCreateItem, 15, false, "Creation Error",
         "Failed to create item. Steam error: Access is denied. (15)"},
        {k_ESteamRequestSubmitItemUpdate, 25, false, "Creation Error",
         "Failed to update item after creation. Steam error: Limit was exceeded. (25)"},
        {k_ESteamRequestSubmitItemUpdate, 9, true, "Update Error",
         "Failed to update item. Steam error: File was not found. (9)"},
    };
    // Publishing first creates the row 1 that the existing-item case updates.
    Publish("Existing");
    for (const Case& c : cases) {
        // Arms a fault that makes requests of this kind return the given result.
        SteamFaults_Add(c.kind, k_ESteamFaultResult, c.result);
        if (c.existing) {
            SelectRow(1);
            Type(m_ui.m_changeNoteText, "Another try.");
            TypePath(m_ui.m_mapFilePath, WritePath("maps/level.map", 10));
            TypePath(m_ui.m_previewImageFilePath, WritePath("maps/preview.png", 2000));
        } else {
            // The second case fails the update that follows a successful creation, so its caption
            // is still "Creation Error".
            FillNewItem("Broken", "level.map");
        }
        size_t before = Boxes().size();
        ClickUpload();
        ASSERT_TRUE(WaitWhileBusy()) << c.text;
        ASSERT_EQ(Boxes().size(), before + 1) << c.text;
        // A failed first submission goes on to offer deleting the empty item it left.
        EXPECT_EQ(Boxes().back().text.substr(0, std::string(c.text).size()), c.text);
        EXPECT_EQ(Boxes().back().caption, c.caption);
        EXPECT_TRUE(m_ui.m_workshopItemList->IsEnabled());
    }
}

TEST_F(UploaderWindowTest, ARowWhoseCreationFailedEndsTheBusyStateWithAMessage) {
    // The creation fails with result 2, leaving a row with an empty title and an id of 0, which is
    // labelled as two spaces and "(0)".
    SteamFaults_Add(k_ESteamRequestCreateItem, k_ESteamFaultResult, 2);
    FillNewItem("Broken", "level.map");
    ClickUpload();
    ASSERT_TRUE(WaitWhileBusy());
    m_frame->RefreshItemList();
    ASSERT_EQ(ListLabel(1), "  (0)");

    SelectRow(1);
    Type(m_ui.m_titleText, "Broken");
    Type(m_ui.m_descriptionText, "Again.");
    Type(m_ui.m_changeNoteText, "Again.");
    TypePath(m_ui.m_mapFilePath, WritePath("maps/level.map", 10));
    TypePath(m_ui.m_previewImageFilePath, WritePath("maps/preview.png", 2000));
    size_t before = Boxes().size();
    ClickUpload();
    // Uploading to that row fails at once: no busy state is entered, and no waiting is needed
    // before the box appears.
    EXPECT_FALSE(m_frame->IsBusy());
    ASSERT_EQ(Boxes().size(), before + 1);
    EXPECT_EQ(Boxes().back().caption, "Update Error");
}

TEST_F(UploaderWindowTest, APlatformThatNeverAnswersLeavesTheWindowBusy) {
    // With the creation request never answered, the window is still busy after 240 ticks, the list
    // stays disabled and no box is shown.
    SteamFaults_Add(k_ESteamRequestCreateItem, k_ESteamFaultNeverAnswer);
    FillNewItem("Castle", "level.map");
    ClickUpload();
    RunTicks(240);
    EXPECT_TRUE(m_frame->IsBusy());
    EXPECT_FALSE(m_ui.m_workshopItemList->IsEnabled());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(UploaderWindowTest, LinksPointAtTheUsersAndTheItemsPages) {
    // The profile number comes from the running user. With row 0 the link goes to the user's own
    // Workshop list for the app; with an item row it goes to that item's page; going back to row 0
    // restores the first link.
    std::string profile = std::to_string(SteamUser()->GetSteamID().ConvertToUint64());
    EXPECT_EQ(m_ui.m_steamWorkshopLink->GetURL(),
              "https://steamcommunity.com/profiles/" + profile + "/myworkshopfiles/?appid=480");
    PublishedFileId_t id = Publish("Castle");
    SelectRow(1);
    EXPECT_EQ(m_ui.m_steamWorkshopLink->GetURL(),
              "https://steamcommunity.com/sharedfiles/filedetails/?id=" + std::to_string(id));
    SelectRow(0);
    EXPECT_EQ(m_ui.m_steamWorkshopLink->GetURL(),
              "https://steamcommunity.com/profiles/" + profile + "/myworkshopfiles/?appid=480");
}

TEST_F(UploaderWindowTest, SelectionSurvivesARefreshWhileItsRowStillExists) {
    for (const char* title : {"A", "B", "C"})
        Publish(title);
    // Row 2 still exists after the refresh, so it stays selected.
    SelectRow(2);
    m_frame->RefreshItemList();
    EXPECT_EQ(m_ui.SelectedListRow(), 2);

    auto& items = Workshop().m_authoredItems;
    auto kept = items;
    // Cutting the authored items to one removes row 2, so after the refresh the selection falls
    // back to row 0.
    items.resize(1);
    m_frame->RefreshItemList();
    EXPECT_EQ(m_ui.SelectedListRow(), 0);
    // The full list of items is put back before the test ends.
    items = kept;
}

TEST_F(UploaderWindowTest, PathsAreRememberedPerItemAndSavedOnClose) {
    PublishedFileId_t first = Publish("First", "first.map");
    PublishedFileId_t second = Publish("Second", "second.map");
    const std::string edited = SystemFormPath("/maps/edited.map");
    SelectRow(1);
    // Editing row 1's map path replaces the path remembered for the first item.
    TypePath(m_ui.m_mapFilePath, edited);
    // The paths of each new item were remembered when it was published.
    SelectRow(2);
    // Each published item's paths were remembered when it was published.
    EXPECT_EQ(m_ui.m_mapFilePath->GetTextCtrlValue(), WorkPath("maps/second.map"));
    SelectRow(1);
    EXPECT_EQ(m_ui.m_mapFilePath->GetTextCtrlValue(), edited);
    SelectRow(0);
    // A path typed on the "Create New" row belongs to no item and must not be saved.
    TypePath(m_ui.m_mapFilePath, SystemFormPath("/maps/not-remembered.map"));

    m_frame->Close();
    // Closing the window requests the program's quit.
    EXPECT_TRUE(g_quitRequested);
    std::ifstream file("BrixWorkshopUploaderData.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const std::string preview = WorkPath("maps/preview.png");
    // The data file must hold exactly the two items' lines, with the edited path for the first
    // item and nothing for row 0.
    EXPECT_EQ(text.str(),
              FormatUploaderData({{first, {edited, preview}}, {second, {WorkPath("maps/second.map"), preview}}}));
}

// Starts with a data file and an unlisted item already in the store.
class UploaderWindowWithHistoryTest : public UploaderWindowTest {
protected:
    void SetUp() override {
        // Only the environment is prepared at first, so that the store item and the data file
        // exist before StartProgram, and the window finds both when it starts.
        PrepareEnvironment();
        steamlocal::Store store;
        ASSERT_TRUE(store.Open(std::getenv("BRIX_STEAM_DATA_DIR"), false));
        steamlocal::WorkshopStore workshop(store);
        auto id = workshop.CreateItem(1, kAppId, k_EWorkshopFileTypeCommunity);
        ASSERT_TRUE(id);
        steamlocal::VersionRecord version;
        version.title = "Hidden Keep";
        version.description = "Only for those with the link.";
        version.visibility = k_ERemoteStoragePublishedFileVisibilityUnlisted;
        version.changeNote = "Initial creation update.";
        ASSERT_TRUE(workshop.AddVersion(*id, version));
        m_id = *id;
        // One line in the data file: the id, a space, the quoted paths, then a newline.
        std::ofstream("BrixWorkshopUploaderData.txt", std::ios::binary) << m_id << " " << RememberedPaths() << "\n";
        StartProgram();
        AttachToWindow();
    }

    // The item's map and preview paths as the data file holds them, each in quotes.
    virtual std::string RememberedPaths() {
        // Virtual, so a subclass can supply other path text for the same line.
        return QuoteText(WritePath("maps/keep.map", 10)) + " " + QuoteText(WritePath("maps/keep.png", 100));
    }

    PublishedFileId_t m_id = 0;
};

TEST_F(UploaderWindowWithHistoryTest, ShowsRememberedPathsAndKeepsAnUnlistedVisibility) {
    // The list may not yet hold the stored item when the window attaches, so the loop runs until
    // it has two rows.
    ASSERT_TRUE(RunUntil([this] { return m_ui.ListRowCount() == 2; }));
    EXPECT_EQ(ListLabel(1), "Hidden Keep  (" + std::to_string(m_id) + ")");
    SelectRow(1);
    EXPECT_EQ(m_ui.m_mapFilePath->GetTextCtrlValue(), WorkPath("maps/keep.map"));
    EXPECT_EQ(m_ui.m_previewImageFilePath->GetTextCtrlValue(), WorkPath("maps/keep.png"));
    int selection = m_ui.m_visibilityRadioBox->GetSelection();
    // The selected index is compared through its label, which keeps the check independent of index
    // order.
    EXPECT_EQ(m_ui.m_visibilityRadioBox->GetString(selection), "Unlisted");

    Type(m_ui.m_changeNoteText, "Brighter torches.");
    ClickUpload();
    ASSERT_TRUE(WaitWhileBusy());
    EXPECT_TRUE(Boxes().empty());
    // Updating the item keeps its unlisted visibility.
    EXPECT_EQ(StoredItem(m_id)->visibility, k_ERemoteStoragePublishedFileVisibilityUnlisted);

    SelectRow(0);
    // Going back to row 0 selects the first choice again, while the unlisted choice stays shown.
    EXPECT_TRUE(m_ui.m_visibilityRadioBox->IsItemShown(3)) << "unlisted is a choice like the others";
    EXPECT_EQ(m_ui.m_visibilityRadioBox->GetSelection(), 0);
}

// Paths the user picked on Windows (a drive, a share, accented names, spaces, a backslash written
// in the file as a pair) are shown and written back exactly, on whichever system the window runs.
class UploaderWindowWithWindowsPathsTest : public UploaderWindowWithHistoryTest {
protected:
    std::string RememberedPaths() override {
        // Each doubled backslash pair in the literal is two backslashes in the file, which is how
        // the data file writes one; the text fields below must show single backslashes.
        return "\"C:\\\\Maps\\\\Zo\xc3\xab\\\\map\" \"\\\\\\\\server\\\\share\\\\ch\xc3\xa2teau maps\\\\keep.png\"";
    }
};

TEST_F(UploaderWindowWithWindowsPathsTest, ShowsAndKeepsRememberedWindowsPathsExactly) {
    ASSERT_TRUE(RunUntil([this] { return m_ui.ListRowCount() == 2; }));
    SelectRow(1);
    EXPECT_EQ(m_ui.m_mapFilePath->GetTextCtrlValue().utf8_string(), "C:\\Maps\\Zo\xc3\xab\\map");
    EXPECT_EQ(m_ui.m_previewImageFilePath->GetTextCtrlValue().utf8_string(),
              "\\\\server\\share\\ch\xc3\xa2teau maps\\keep.png");
    SelectRow(0);
    SelectRow(1);
    // Reloading after switching rows must give the same text.
    EXPECT_EQ(m_ui.m_mapFilePath->GetTextCtrlValue().utf8_string(), "C:\\Maps\\Zo\xc3\xab\\map");

    m_frame->Close();
    std::ifstream file("BrixWorkshopUploaderData.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // After closing, the data file must be byte for byte what SetUp wrote.
    EXPECT_EQ(text.str(), std::to_string(m_id) + " " + RememberedPaths() + "\n");
}

// While and after an upload: the progress view, the ways out, the notice and what is remembered.
namespace {
class UploadProgressTest : public UploaderWindowTest {
protected:
    void TearDown() override {
        // upl_stallSeconds is put back to its default after each test, since one test sets it to
        // 0.
        upl_stallSeconds.m_value = upl_stallSeconds.GetDefaultValue();
        UploaderWindowTest::TearDown();
    }
    template <class Control>
    static Control* Find(const char* name) {
        // Looks the control up by window name among all top-level windows, which reaches progress
        // controls that UploaderWindowControls does not hold.
        return dynamic_cast<Control*>(wxWindow::FindWindowByName(name));
    }
    // The files in the upload folders (lock files aside); the copies of a publication go beside
    // the window once the platform has taken them, so a test waits for them with RunUntil.
    static std::vector<std::string> MapCopiesLeft() {
        std::vector<std::string> copies;
        std::error_code error;
        // The error_code overloads leave the list empty when the uploads folder is missing,
        // instead of throwing.
        for (auto entry = fs::recursive_directory_iterator(UploadFolder::GetUploadsPath(), error);
             !error && entry != fs::recursive_directory_iterator(); entry.increment(error))
            if (entry->is_regular_file() && entry->path().extension() != ".lock")
                copies.push_back(entry->path().string());
        return copies;
    }
    static std::string Label(const char* name) {
        auto* text = Find<wxStaticText>(name);
        // An absent label control reads as an empty string.
        return text != nullptr ? std::string(text->GetLabel().utf8_str()) : std::string();
    }
    // Selects the item's row and fills an update with a map of mapSize bytes.
    void FillUpdate(const std::string& changeNote, size_t mapSize) {
        SelectRow(1);
        Type(m_ui.m_changeNoteText, changeNote);
        TypePath(m_ui.m_mapFilePath, WritePath("maps/big.map", mapSize, 'b'));
        TypePath(m_ui.m_previewImageFilePath, WritePath("maps/preview.png", 2000, 'p'));
    }
};

// The order in which the stages may appear; a test may see only some of them, but never one that
// comes earlier after a later one.
const std::vector<std::string> kStageOrder = {
    "Copying the map...",   "Reading the version count...", "Preparing...",  "Preparing content...",
    "Uploading content...", "Uploading preview...",         "Committing...", "Reading the published details...",
};
}  // namespace

TEST_F(UploadProgressTest, ShowsTheStagesInTheirOrderAndEndsAtTheTotal) {
    Publish("Castle");
    // The answer comes half a second after the work, so the view shows the finished transfer.
    SteamFaults_Add(k_ESteamRequestSubmitItemUpdate, k_ESteamFaultDelay, 60);
    // 64 << 20 is 67108864 bytes, large enough for the copy stage to last several ticks.
    FillUpdate("Bigger.", 64 << 20);
    ClickUpload();
    ASSERT_NE(Find<wxGauge>("uploadGauge"), nullptr);
    std::vector<std::string> stages;
    int lastGauge = 0;
    int committedGauge = 0;
    bool gaugeFell = false;
    // Each tick records a stage whenever it changes. A new stage resets lastGauge, so a fall in
    // the gauge is only counted within one stage.
    ASSERT_TRUE(RunUntil([&] {
        if (!m_frame->IsBusy())
            return true;
        std::string stage = Label("uploadStageText");
        if (stages.empty() || stages.back() != stage) {
            stages.push_back(stage);
            lastGauge = 0;
        }
        int gauge = Find<wxGauge>("uploadGauge")->GetValue();
        gaugeFell = gaugeFell || gauge < lastGauge;
        lastGauge = gauge;
        if (stage == "Committing...")
            committedGauge = gauge;
        return false;
    }));
    ASSERT_FALSE(stages.empty());
    size_t position = 0;
    for (const std::string& stage : stages) {
        // Each seen stage is searched from the previous one's position. For example, "Copying the
        // map..." then "Uploading content..." move the position from 0 to 4; a later
        // "Preparing..." would not be found from 4 and would fail.
        auto found = std::find(kStageOrder.begin() + position, kStageOrder.end(), stage);
        ASSERT_NE(found, kStageOrder.end()) << stage << " out of order";
        position = found - kStageOrder.begin();
    }
    EXPECT_EQ(stages.front(), "Copying the map...");
    EXPECT_NE(std::find(stages.begin(), stages.end(), "Committing..."), stages.end());
    EXPECT_FALSE(gaugeFell);
    // While committing, the gauge must stand at 1000, its end value.
    EXPECT_EQ(committedGauge, 1000);
    EXPECT_EQ(StoredVersions(Workshop().m_authoredItems.back()->m_details.m_nPublishedFileId).size(), 2u);
}

TEST_F(UploadProgressTest, CancelWhileTheMapIsCopiedSubmitsNothing) {
    PublishedFileId_t id = Publish("Castle");
    // 32 << 20 is 33554432 bytes, so the cancel click below lands while the map is still being
    // copied.
    FillUpdate("Never sent.", 32 << 20);
    ClickUpload();
    auto* cancel = Find<wxButton>("cancelUploadButton");
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->IsEnabled());
    Click(cancel);
    ASSERT_TRUE(WaitWhileBusy());
    EXPECT_EQ(StoredVersions(id).size(), 1u);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().caption, "Upload Cancelled");
    // The map copy is removed later, so the test waits for the upload folders to be empty.
    EXPECT_TRUE(RunUntil([] { return MapCopiesLeft().empty(); }));
    EXPECT_TRUE(m_ui.m_workshopItemList->IsEnabled());
}

// Another machine (here a command line with a temporary folder of its own, so it shares no lock)
// updates the item between this window's update and its reading back of the count: the notice
// then names no version rather than one that may not be this update's.
TEST_F(UploadProgressTest, NamesNoVersionWhenTheCountReadBackIsAnotherUpdates) {
    const PublishedFileId_t id = Publish("Castle");
    // The 240-tick delay holds back this window's answer after the store already has the version.
    SteamFaults_Add(k_ESteamRequestSubmitItemUpdate, k_ESteamFaultDelay, 240);
    FillUpdate("Here.", 1000);
    ClickUpload();
    // The other process runs only after this update is stored, so its version comes between this
    // window's submission and its reading back of the count.
    ASSERT_TRUE(RunUntil([&] { return StoredVersions(id).size() == 2; }));
    const std::string elsewhere = WorkPath("elsewhere");
    fs::create_directories(elsewhere);
    std::vector<std::string> command = ProgramCommand(TESSEL_UPLOADER_PATH);
    command.insert(command.end(), {"publish", "--item", std::to_string(id), "--map", WritePath("maps/other.map", 100),
                                   "--note", "Elsewhere."});
    ChildProcess otherMachine(command, {{kTemporaryDirectoryVariable, elsewhere}}, [] {});
    ASSERT_EQ(otherMachine.Wait(), 0);

    ASSERT_TRUE(WaitWhileBusy());
    // The notice has no "(version N)" part, unlike the notices in the later tests.
    EXPECT_EQ(Label("publishedText"), "Published Castle");
    // Three versions: the first publication, this update and the other process's update.
    EXPECT_EQ(StoredVersions(id).size(), 3u);
}

// The item is created only once its map is copied: a cancelled copy leaves no empty item to delete.
TEST_F(UploadProgressTest, CancelWhileANewItemsMapIsCopiedCreatesNothing) {
    FillNewItem("Castle", "level.map");
    TypePath(m_ui.m_mapFilePath, WritePath("maps/big.map", 32 << 20, 'b'));
    ClickUpload();
    Click(Find<wxButton>("cancelUploadButton"));
    ASSERT_TRUE(WaitWhileBusy());
    ASSERT_EQ(Boxes().size(), 1u) << "no offer to delete an item";
    EXPECT_EQ(Boxes()[0].caption, "Upload Cancelled");
    EXPECT_TRUE(Workshop().m_authoredItems.empty());
    EXPECT_EQ(m_ui.ListRowCount(), 1u);
    EXPECT_TRUE(RunUntil([] { return MapCopiesLeft().empty(); }));
}

TEST_F(UploadProgressTest, OffersToStopWaitingForAPlatformThatNeverAnswers) {
    Publish("Castle");
    // With the stall time set to 0, the stop-waiting button can appear without a real wait.
    upl_stallSeconds.m_value = 0;
    SteamFaults_Add(k_ESteamRequestSubmitItemUpdate, k_ESteamFaultNeverAnswer);
    FillUpdate("Lost.", 1000);
    ClickUpload();
    ASSERT_TRUE(RunUntil([] {
        auto* stop = Find<wxButton>("stopWaitingButton");
        return stop != nullptr && stop->IsShown();
    }));
    Click(Find<wxButton>("stopWaitingButton"));
    // Stopping the wait ends the busy state at once, with no loop run needed.
    EXPECT_FALSE(m_frame->IsBusy());
    ASSERT_FALSE(Boxes().empty());
    EXPECT_NE(Boxes().back().text.find("may still finish"), std::string::npos);
    EXPECT_TRUE(m_ui.m_workshopItemList->IsEnabled());
}

TEST_F(UploadProgressTest, ClosingDuringAnUploadAsksFirst) {
    SteamFaults_Add(k_ESteamRequestCreateItem, k_ESteamFaultNeverAnswer);
    FillNewItem("Castle", "level.map");
    ClickUpload();
    // The answer No turns down the close, so the upload keeps running.
    m_messageBoxes->SetAnswer(MessageBoxResult::No);
    m_frame->Close();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Upload Running");
    EXPECT_EQ(Boxes()[0].buttons, MessageBoxButtons::YesNo);
    EXPECT_TRUE(m_frame->IsBusy());
}

TEST_F(UploadProgressTest, ANewItemIsShownAsSelectedAndItsNextUploadUsesTheNote) {
    PublishedFileId_t id = Publish("Castle");
    EXPECT_EQ(Label("publishedText"), "Published Castle (version 1)");
    auto* link = Find<wxHyperlinkCtrl>("publishedItemLink");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetURL(), "https://steamcommunity.com/sharedfiles/filedetails/?id=" + std::to_string(id));
    // No legal agreement link is shown while the agreement is not pending.
    EXPECT_EQ(Find<wxWindow>("legalAgreementLink"), nullptr);
    EXPECT_EQ(m_ui.SelectedListRow(), 1);
    ASSERT_TRUE(m_ui.m_changeNoteText->IsThisEnabled());

    Type(m_ui.m_changeNoteText, "Second version.");
    ClickUpload();
    ASSERT_TRUE(WaitWhileBusy());
    auto versions = StoredVersions(id);
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[1].changeNote, "Second version.");
    EXPECT_EQ(m_ui.m_changeNoteText->GetValue(), "");
    EXPECT_EQ(Label("publishedText"), "Published Castle (version 2)");
    // The platform has taken the content: no copy of the map is left behind.
    EXPECT_TRUE(RunUntil([] { return MapCopiesLeft().empty(); }));
}

TEST_F(UploadProgressTest, SaysWhenTheLegalAgreementIsPending) {
    // The admin command marks the legal agreement pending for this user's account before
    // publishing.
    ASSERT_EQ(Admin({"legal-agreement", std::to_string(SteamUser()->GetSteamID().GetAccountID()), "pending"}), 0);
    Publish("Castle");
    EXPECT_EQ(Label("publishedText"), "Published Castle (version 1)");
    auto* link = Find<wxHyperlinkCtrl>("legalAgreementLink");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetURL(), "https://steamcommunity.com/sharedfiles/workshoplegalagreement");
    EXPECT_NE(Label("legalAgreementText").find("hidden"), std::string::npos);
}

TEST_F(UploadProgressTest, RemembersTheNewItemsPathsAtOnceBesideAnotherWindowsLines) {
    // Another window saved a line for an item of its own after this one started.
    std::ofstream("BrixWorkshopUploaderData.txt") << "77 \"/other/a.map\" \"/other/a.png\"\n";
    PublishedFileId_t id = Publish("Castle");
    ItemPathsMap saved;
    LoadUploaderData(saved);
    ASSERT_EQ(saved.count(id), 1u);
    EXPECT_EQ(saved[id].mapFilePath, WorkPath("maps/level.map"));
    EXPECT_EQ(saved[id].previewImageFilePath, WorkPath("maps/preview.png"));
    ASSERT_EQ(saved.count(77), 1u);
    EXPECT_EQ(saved[77].mapFilePath, "/other/a.map");
}

// A restart: the program's first run publishes a new item in a second process, which is then
// killed as a crash would end it; this process starts the program again in the same folders.
namespace {
class UploaderRestartTest : public UploadProgressTest {
protected:
    // The shared-sandbox variable is set only in the child process that the restart test starts.
    static bool IsFirstRun() { return std::getenv(kSharedSandboxVariable) != nullptr; }
    void SetUp() override {
        // In the child the whole fixture starts the program. In the parent only the environment is
        // prepared, and the program starts later, in StartAgain.
        if (IsFirstRun())
            UploadProgressTest::SetUp();
        else
            PrepareEnvironment();
    }
    void StartAgain() {
        StartProgram();
        AttachToWindow();
    }
};
}  // namespace

TEST_F(UploaderRestartTest, FirstRun) {
    // When run on its own, outside the child, this test is skipped.
    if (!IsFirstRun())
        GTEST_SKIP() << "the first run of UploaderRestartTest.RemembersANewItemAndItsVersionAcrossARestart";
    const PublishedFileId_t id = Publish("Castle");
    // The parent reads this line with WaitForLine to learn the id.
    std::cout << "published " << id << std::endl;
    // Only what was saved at once survives: no close, no tear-down.
    ThisProcess::EndAsACrashWould();
}

TEST_F(UploaderRestartTest, RemembersANewItemAndItsVersionAcrossARestart) {
    // The child runs only FirstRun and gets this process's Workshop root through the variable, so
    // both processes share one store.
    ChildProcess firstRun({ThisProcess::ExecutablePath(), "--gtest_filter=UploaderRestartTest.FirstRun"},
                          {{kSharedSandboxVariable, m_workshop.GetRoot()}}, [] {});
    const std::string id = firstRun.WaitForLine("published ");
    ASSERT_FALSE(id.empty());
    // The child must end with the crash status, so nothing that a close or tear-down saves has
    // run.
    ASSERT_EQ(firstRun.Wait(), ThisProcess::CrashStatus());

    StartAgain();
    ASSERT_TRUE(RunUntil([this] { return m_ui.ListRowCount() == 2; }));
    EXPECT_EQ(ListLabel(1), "Castle  (" + id + ")");
    SelectRow(1);
    // The paths come only from what was saved when the item was published.
    EXPECT_EQ(m_ui.m_mapFilePath->GetTextCtrlValue(), WorkPath("maps/level.map"));
    EXPECT_EQ(m_ui.m_previewImageFilePath->GetTextCtrlValue(), WorkPath("maps/preview.png"));
    ASSERT_TRUE(m_ui.m_changeNoteText->IsThisEnabled());
    Type(m_ui.m_changeNoteText, "After the restart.");
    ClickUpload();
    ASSERT_TRUE(WaitWhileBusy());
    EXPECT_EQ(Label("publishedText"), "Published Castle (version 2)");
}

// A second program started while a command line's upload waits for the platform to read its map
// copy: its start removes what ended runs left, never that copy.
namespace {
class UploaderBesideACommandLineTest : public UploadProgressTest {
protected:
    // SetUp only prepares the environment; the program starts later in the test, while the command
    // line is paused.
    void SetUp() override { PrepareEnvironment(); }
};
}  // namespace

TEST_F(UploaderBesideACommandLineTest, StartingLeavesTheOtherUploadsMapCopyAlone) {
    std::vector<std::string> command = ProgramCommand(TESSEL_UPLOADER_PATH);
    for (const char* word : {"publish", "--title", "Abbey", "--description", "From the command line.", "--map"})
        command.push_back(word);
    command.insert(command.end(),
                   {WritePath("maps/abbey.map", 300000, 'a'), "--preview", WritePath("maps/abbey.png", 100)});
    // The pause-point variable stops the child once its submission has started; WaitUntilStopped
    // waits for that.
    ChildProcess upload(command, {{"BRIX_STEAM_PAUSE_POINT", "submission-started"}}, [] {});
    ASSERT_TRUE(upload.WaitUntilStopped());

    StartProgram();
    AttachToWindow();
    upload.Resume();
    ASSERT_EQ(upload.Wait(), 0);
    const std::string output = upload.GetOutput();
    // strtoull reads the leading digits of the output as the id and gives 0 when there are none.
    const PublishedFileId_t id = std::strtoull(output.c_str(), nullptr, 10);
    ASSERT_NE(id, 0u) << output;
    // The exported content must hold the command line's map, so this window's start left that map
    // copy in place.
    EXPECT_EQ(StoredContent(id), std::vector<std::string>{"abbey.map"});
}
