// The uploader window's checks before anything is created, its byte counters, preview thumbnail,
// visibility choices, tags, refresh, deletion and minimum size: the real window, main loop and
// local Workshop, driven through the controls' own events.
#include "engine/globals/EngineGlobals.h"
#include "engine/steam/OnlineServiceSteam.h"
#include "engine/steam/SteamWorkshop.h"
#include "engine/steam/SteamWorkshopItem.h"
#include "platform/steam/faults/SteamFaults.h"
#include "platform/steam/store/Store.h"
#include "platform/steam/store/WorkshopStore.h"
#include "steam/steam_api.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ProgramCommand.h"
#include "tests/uploader/window/UploaderWindowFixture.h"
#include "uploader/window/WxWorkshopUploaderFrame.h"

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <regex>

namespace {
class UploaderItemsWindowTest : public UploaderWindowFixture {
protected:
    // Looks up a control by its XRC name. dynamic_cast yields null when the control has another
    // type, which is why callers assert non-null before use.
    template <class Control>
    Control* Find(const char* name) const {
        return dynamic_cast<Control*>(m_frame->FindWindow(XRCID(name)));
    }
    // Sends a char-hook key event straight to the frame, so the frame's handler runs at once, with
    // no real keyboard and no loop turn.
    void Press(int keyCode) {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = keyCode;
        key.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(key);
    }
    // Clicks Upload and returns what WaitWhileBusy reports, so callers can assert on how the wait
    // ended.
    bool UploadAndWait() {
        ClickUpload();
        return WaitWhileBusy();
    }

    // Selects row 0 and fills every field an upload needs: title, description, a 5000-byte map and
    // a 2000-byte preview in the scratch maps folder. Tags and change note are left as they are.
    void FillNewItem(const std::string& title) {
        SelectRow(0);
        Type(m_ui.m_titleText, title);
        Type(m_ui.m_descriptionText, "A map of " + title + ".");
        TypePath(m_ui.m_mapFilePath, WritePath("maps/level.map", 5000, 'm'));
        TypePath(m_ui.m_previewImageFilePath, WritePath("maps/preview.png", 2000, 'p'));
    }
    // Gives the id of the last authored item, or 0 when there is none, so a failed upload shows as
    // 0.
    PublishedFileId_t Publish(const std::string& title) {
        FillNewItem(title);
        EXPECT_TRUE(UploadAndWait());
        const auto& items = Workshop().m_authoredItems;
        return items.empty() ? 0 : items.back()->m_details.m_nPublishedFileId;
    }

    // Reads the app's items straight from the local store, independently of what the window
    // currently lists.
    std::vector<steamlocal::ItemRecord> StoredItems() {
        steamlocal::Store store;
        EXPECT_TRUE(store.Open(std::getenv("BRIX_STEAM_DATA_DIR"), false));
        return steamlocal::WorkshopStore(store).ItemsOfApp(kAppId);
    }
    // Converts the label to UTF-8 so it compares with std::string values.
    std::string Label(const char* name) const { return std::string(Find<wxStaticText>(name)->GetLabel().utf8_str()); }
    static bool Contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

// What a new user tried: each wrong input is caught before the item is created, with a message
// naming the field, the limit and the size given, and the focus on the field.
TEST_F(UploaderItemsWindowTest, ChecksCatchWhatThePlatformWouldRefuseBeforeAnythingIsCreated) {
    // Sixty characters would fit a 128-character limit, but as UTF-8 they are 180 bytes, which the
    // message must report.
    std::string cjk;
    for (int i = 0; i < 60; ++i)
        cjk += "\xe5\x9f\x8e";  // a CJK character: 3 bytes of UTF-8
    struct Case {
        const char* name;
        std::function<void()> breakField;
        std::vector<std::string> parts;
        wxWindow* focus;
    };
    wxTextCtrl* tags = Find<wxTextCtrl>("tagsText");
    ASSERT_NE(tags, nullptr);
    // Each case breaks one field of an otherwise valid item. The cases are the title, description
    // and tag byte limits, a blank title, a tag outside printable ASCII, a folder as map, a 1 MiB
    // file of one repeated byte as preview, and a preview under 16 bytes. parts lists substrings
    // the error must contain.
    const Case cases[] = {
        {"129 ASCII characters",
         [&] { Type(m_ui.m_titleText, std::string(129, 'a')); },
         {"Title is 129 bytes long", "at most 128 bytes"},
         m_ui.m_titleText},
        {"60 CJK characters",
         [&] { Type(m_ui.m_titleText, cjk); },
         {"Title is 180 bytes long", "at most 128 bytes"},
         m_ui.m_titleText},
        {"only blanks",
         [&] { Type(m_ui.m_titleText, "  \t "); },
         {"Please enter a title for the workshop item."},
         m_ui.m_titleText},
        {"8000-byte description",
         [&] { Type(m_ui.m_descriptionText, std::string(8000, 'd')); },
         {"Description is 8000 bytes long", "at most 7999 bytes"},
         m_ui.m_descriptionText},
        {"256-byte tag",
         [&] { Type(tags, "Castle, " + std::string(256, 't')); },
         {"Tags: the tag", "is 256 bytes long"},
         tags},
        {"unprintable tag",
         [&] { Type(tags, "caf\xc3\xa9"); },
         {"Tags: the tag \"caf\xc3\xa9\"", "printable ASCII"},
         tags},
        {"folder as map",
         [&] { TypePath(m_ui.m_mapFilePath, WorkPath("maps")); },
         {"Map file: \"" + WorkPath("maps") + "\" is not a file"},
         m_ui.m_mapFilePath->GetTextCtrl()},
        {"random bytes as preview",
         [&] { TypePath(m_ui.m_previewImageFilePath, WritePath("maps/noise", 1 << 20, 'n')); },
         {"Preview image: \"" + WorkPath("maps/noise") + "\" is not a PNG, JPEG or GIF picture"},
         m_ui.m_previewImageFilePath->GetTextCtrl()},
        {"10-byte preview",
         [&] { TypePath(m_ui.m_previewImageFilePath, WritePath("maps/tiny.png", 10)); },
         {"the file is 10 bytes", "at least 16 bytes"},
         m_ui.m_previewImageFilePath->GetTextCtrl()},
    };
    for (const Case& c : cases) {
        // The fields are refilled each round, so only this case's broken field can fail the check.
        FillNewItem("Castle");
        c.breakField();
        // Moving the focus to the button first means the later focus check proves that the failed
        // check moved the focus to the field.
        m_ui.m_uploadButton->SetFocus();
        size_t before = Boxes().size();
        Click(m_ui.m_uploadButton);
        // Two ticks let the message box be recorded, and exactly one new box must appear per case.
        RunTicks(2);
        ASSERT_EQ(Boxes().size(), before + 1) << c.name;
        EXPECT_EQ(Boxes().back().caption, "Verification Error") << c.name;
        for (const std::string& part : c.parts)
            EXPECT_TRUE(Contains(Boxes().back().text, part)) << c.name << ": " << Boxes().back().text;
        EXPECT_FALSE(m_frame->IsBusy()) << c.name;
        wxWindow* focus = wxWindow::FindFocus();
        // For the file pickers the expected focus is the picker's text control, and a child of it
        // is accepted too.
        EXPECT_TRUE(focus == c.focus || (focus && focus->GetParent() == c.focus)) << c.name;
        // FillNewItem does not touch the tags, so they are cleared here, or a bad tag would carry
        // into the next case.
        Type(tags, "");
    }
    // Every case was refused before creation, so neither the store nor the workshop holds an item.
    EXPECT_TRUE(StoredItems().empty()) << "no item was created";
    EXPECT_TRUE(Workshop().m_authoredItems.empty());
}

TEST_F(UploaderItemsWindowTest, AChangeNoteHasTheDescriptionsLimit) {
    PublishedFileId_t id = Publish("Castle");
    SelectRow(1);
    // 8000 bytes is one past the 7999-byte limit, which the change note shares with the
    // description.
    Type(m_ui.m_changeNoteText, std::string(8000, 'c'));
    Click(m_ui.m_uploadButton);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Contains(Boxes()[0].text, "Change note is 8000 bytes long")) << Boxes()[0].text;
    EXPECT_EQ(wxWindow::FindFocus(), m_ui.m_changeNoteText);
    // The refused upload added no version, so the item still has only the one from its creation.
    EXPECT_EQ(StoredItem(id)->versionCount, 1);
}

// Counters show bytes, not characters: 127 'a' plus é (2 bytes) reads 129. Exactly at the limit
// the label is not red, and one byte over turns it red.
TEST_F(UploaderItemsWindowTest, CountersCountBytesAndTurnRedPastTheLimit) {
    EXPECT_EQ(Label("titleCounter"), "0 / 128 bytes");
    Type(m_ui.m_titleText, std::string(128, 'a'));
    EXPECT_EQ(Label("titleCounter"), "128 / 128 bytes");
    EXPECT_NE(Find<wxStaticText>("titleCounter")->GetForegroundColour(), *wxRED);
    Type(m_ui.m_titleText, std::string(127, 'a') + "\xc3\xa9");
    EXPECT_EQ(Label("titleCounter"), "129 / 128 bytes") << "an accented letter takes 2 bytes";
    EXPECT_EQ(Find<wxStaticText>("titleCounter")->GetForegroundColour(), *wxRED);

    Type(m_ui.m_descriptionText, std::string(7999, 'd'));
    EXPECT_EQ(Label("descriptionCounter"), "7999 / 7999 bytes");
    EXPECT_NE(Find<wxStaticText>("descriptionCounter")->GetForegroundColour(), *wxRED);
    Type(m_ui.m_descriptionText, std::string(8000, 'd'));
    EXPECT_EQ(Find<wxStaticText>("descriptionCounter")->GetForegroundColour(), *wxRED);

    // Fields the window fills itself count too.
    PublishedFileId_t id = Publish("Castle");
    ASSERT_NE(id, 0u);
    // Selecting a row fills the fields from code, and the counter follows: 0 for Create New, 6 for
    // "Castle".
    SelectRow(0);
    EXPECT_EQ(Label("titleCounter"), "0 / 128 bytes");
    SelectRow(1);
    EXPECT_EQ(Label("titleCounter"), "6 / 128 bytes");
}

TEST_F(UploaderItemsWindowTest, TheThumbnailShowsThePreviewOrSaysItIsNotAnImage) {
    auto* picture = Find<wxStaticBitmap>("previewThumbnail");
    auto* note = Find<wxStaticText>("previewNotImage");
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(note, nullptr);
    // The picture is twice as wide as it is tall, so the thumbnail's size shows whether the aspect
    // is kept.
    wxImage wide(200, 100);
    wide.SetRGB(wxRect(0, 0, 200, 100), 200, 40, 40);
    std::string png = WorkPath("maps/wide.png");
    WritePath("maps/placeholder", 1);
    // SaveFile needs a PNG handler, which is added only when none is registered yet.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    ASSERT_TRUE(wide.SaveFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG));

    EXPECT_FALSE(picture->IsShown()) << "no picture yet";
    TypePath(m_ui.m_previewImageFilePath, png);
    ASSERT_TRUE(picture->GetBitmap().IsOk());
    // Fitting 200x100 into 64x64 scales by 64/200 = 0.32, giving 64x32.
    EXPECT_EQ(picture->GetBitmap().GetSize(), wxSize(64, 32)) << "scaled into 64 x 64, aspect kept";
    EXPECT_TRUE(picture->IsShown());
    EXPECT_FALSE(note->IsShown());

    // A file of repeated 'x' bytes is not an image whatever its name: the bitmap is cleared and
    // the note takes its place.
    TypePath(m_ui.m_previewImageFilePath, WritePath("maps/fake.png.txt", 2000, 'x'));
    EXPECT_FALSE(picture->GetBitmap().IsOk());
    EXPECT_FALSE(picture->IsShown());
    EXPECT_TRUE(note->IsShown());
    EXPECT_EQ(note->GetLabel(), "Not an image");

    // An empty path shows neither the picture nor the note.
    TypePath(m_ui.m_previewImageFilePath, "");
    EXPECT_FALSE(picture->IsShown());
    EXPECT_FALSE(note->IsShown());
}

TEST_F(UploaderItemsWindowTest, ArrowKeysChooseAVisibilityAndUnlistedIsStored) {
    FillNewItem("Hidden");
    // Starts from choice 1. Right and Down each move one step forward, to 2 and then 3, and Right
    // at the last choice does not wrap.
    m_ui.m_visibilityRadioBox->SetSelection(1);
    m_ui.m_visibilityRadioBox->SetFocus();
    RunTicks(2);
    Press(WXK_RIGHT);
    EXPECT_EQ(m_ui.m_visibilityRadioBox->GetSelection(), 2);
    Press(WXK_DOWN);
    EXPECT_EQ(m_ui.m_visibilityRadioBox->GetSelection(), 3);
    EXPECT_EQ(m_ui.m_visibilityRadioBox->GetString(3), "Unlisted");
    Press(WXK_RIGHT);
    EXPECT_EQ(m_ui.m_visibilityRadioBox->GetSelection(), 3) << "the last choice stays";

    ASSERT_TRUE(UploadAndWait());
    ASSERT_EQ(Workshop().m_authoredItems.size(), 1u);
    PublishedFileId_t id = Workshop().m_authoredItems[0]->m_details.m_nPublishedFileId;
    EXPECT_EQ(StoredItem(id)->visibility, k_ERemoteStoragePublishedFileVisibilityUnlisted);
    // Leaving the item and selecting it again must show Unlisted once more.
    SelectRow(0);
    SelectRow(1);
    EXPECT_EQ(m_ui.m_visibilityRadioBox->GetSelection(), 3);
}

TEST_F(UploaderItemsWindowTest, TagsAreSentShownKeptAndChanged) {
    wxTextCtrl* tags = Find<wxTextCtrl>("tagsText");
    ASSERT_NE(tags, nullptr);
    FillNewItem("Castle");
    // Leading and trailing blanks and the empty last tag are dropped. The store holds the tags
    // joined by commas without spaces, while the field shows them joined with ", ".
    Type(tags, " Castle,Medieval PvP, ");
    ASSERT_TRUE(UploadAndWait());
    ASSERT_EQ(Workshop().m_authoredItems.size(), 1u);
    PublishedFileId_t id = Workshop().m_authoredItems[0]->m_details.m_nPublishedFileId;
    EXPECT_EQ(StoredItem(id)->tags, "Castle,Medieval PvP");

    SelectRow(0);
    EXPECT_EQ(tags->GetValue(), "");
    SelectRow(1);
    EXPECT_EQ(tags->GetValue(), "Castle, Medieval PvP");
    // The second upload changes the files and the note but not the tags, which must stay as
    // stored.
    Type(m_ui.m_changeNoteText, "Tags untouched.");
    TypePath(m_ui.m_mapFilePath, WritePath("maps/level.map", 10));
    TypePath(m_ui.m_previewImageFilePath, WritePath("maps/preview.png", 2000));
    ASSERT_TRUE(UploadAndWait());
    EXPECT_EQ(StoredItem(id)->tags, "Castle,Medieval PvP") << "kept unless edited";

    SelectRow(1);
    // Editing the field replaces the whole tag list, and no message box appears.
    Type(tags, "PvP");
    Type(m_ui.m_changeNoteText, "Retagged.");
    ASSERT_TRUE(UploadAndWait());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(StoredItem(id)->tags, "PvP");
    SelectRow(1);
    EXPECT_EQ(tags->GetValue(), "PvP");
}

// Another process (the command-line uploader) publishes while the window is open.
TEST_F(UploaderItemsWindowTest, RefreshShowsAnItemAnotherProcessPublished) {
    PublishedFileId_t mine = Publish("Castle");
    SelectRow(1);
    std::string map = WritePath("maps/other.map", 100);
    std::string preview = WritePath("maps/other.png", 100);
    // Publishes from a separate uploader process with its own tags, so the window can only learn
    // of the item by reading the store again.
    std::vector<std::string> command = ProgramCommand(TESSEL_UPLOADER_PATH);
    for (const char* word :
         {"publish", "--title", "Abbey", "--description", "From the command line.", "--tags", "Ruins,Abbey", "--map"})
        command.push_back(word);
    command.insert(command.end(), {map, "--preview", preview});
    ChildProcess child(command, {}, [] {});
    ASSERT_EQ(child.Wait(), 0);
    // Right after the child exits, the list still shows only Create New and Castle.
    EXPECT_EQ(m_ui.ListRowCount(), 2u);

    Click(Find<wxButton>("refreshButton"));
    // After Refresh the rows are in title order, so Abbey comes before Castle and pushes it to row
    // 2, while the selection and the fields stay on Castle.
    ASSERT_TRUE(RunUntil([this] { return m_ui.ListRowCount() == 3; }));
    EXPECT_EQ(ListLabel(1).substr(0, 7), "Abbey  ") << "title first, in title order";
    EXPECT_EQ(ListLabel(2), "Castle  (" + std::to_string(mine) + ")");
    EXPECT_EQ(m_ui.SelectedListRow(), 2) << "the selection follows its item";
    EXPECT_EQ(m_ui.m_titleText->GetValue(), "Castle");
    SelectRow(1);
    // Abbey's tags come from the query results and are shown with ", " like those of items
    // published here.
    EXPECT_EQ(Find<wxTextCtrl>("tagsText")->GetValue(), "Ruins, Abbey") << "the query's tags";
}

// A title is shown as written, never read as markup; the id after it is in a lighter colour.
TEST_F(UploaderItemsWindowTest, ListRowShowsTheTitleLiterallyAndTheIdInAnotherColour) {
    // Tags, quotes, an apostrophe, an ampersand and an already escaped &amp; test that the title
    // is escaped exactly once.
    const std::string title = "<b>Tom & \"Jerry's\"</b> <font color=\"red\">&amp;";
    PublishedFileId_t id = Publish(title);
    ASSERT_EQ(m_ui.ListRowCount(), 2u);
    EXPECT_EQ(ListLabel(1), title + "  (" + std::to_string(id) + ")");

    // The title stands before any tag, so in the list's own colour; the id is in a span of colour.
    std::string markup = m_ui.ListRowMarkup(1);
    std::smatch parts;
    // The whole markup must be escaped text with no raw '<', then one span holding the id in
    // parentheses. Group 2 is the span's colour.
    ASSERT_TRUE(
        std::regex_match(markup, parts, std::regex(R"re(([^<]*)<span foreground="([^"]*)">\((\d+)\)</span>)re")))
        << markup;
    // Each special character is escaped, and the existing "&amp;" becomes "&amp;amp;", so it is
    // shown as typed. The two spaces before the id stay with the title.
    EXPECT_EQ(parts[1].str(),
              "&lt;b&gt;Tom &amp; &quot;Jerry&apos;s&quot;&lt;/b&gt; &lt;font color=&quot;red&quot;&gt;&amp;amp;  ");
    EXPECT_EQ(parts[3].str(), std::to_string(id));
    wxColour idColour(wxString::FromUTF8(parts[2].str()));
    ASSERT_TRUE(idColour.IsOk()) << parts[2].str();
    // The id's colour must differ from both the control's text colour and the system's list text
    // colour.
    EXPECT_NE(idColour, m_ui.m_workshopItemList->GetForegroundColour());
    EXPECT_NE(idColour, wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT));
}

TEST_F(UploaderItemsWindowTest, RegainingTheFocusReadsTheListAgain) {
    // A delay of 0 seconds lets the activation below refresh at once. The default is put back at
    // the end.
    upl_refreshOnFocusSeconds.m_value = 0;
    Publish("Castle");
    std::vector<std::string> command = ProgramCommand(TESSEL_UPLOADER_PATH);
    for (const char* word : {"publish", "--title", "Abbey", "--description", "D", "--map"})
        command.push_back(word);
    command.insert(command.end(), {WritePath("maps/other.map", 100), "--preview", WritePath("maps/other.png", 100)});
    ChildProcess child(command, {}, [] {});
    ASSERT_EQ(child.Wait(), 0);

    // A synthetic activation event stands in for the user switching back to the window.
    wxActivateEvent activated(wxEVT_ACTIVATE, true, m_frame->GetId());
    activated.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(activated);
    ASSERT_TRUE(RunUntil([this] { return m_ui.ListRowCount() == 3; }));
    upl_refreshOnFocusSeconds.m_value = upl_refreshOnFocusSeconds.GetDefaultValue();
}

TEST_F(UploaderItemsWindowTest, DeleteAsksNamingTheItemThenRemovesIt) {
    PublishedFileId_t id = Publish("Castle");
    SelectRow(1);
    wxButton* deleteButton = Find<wxButton>("deleteButton");
    ASSERT_NE(deleteButton, nullptr);
    EXPECT_TRUE(deleteButton->IsEnabled());
    // This box is answered Ok, which the window does not take as Yes.
    Click(deleteButton);  // answered "Ok": not a yes
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Delete from Workshop");
    EXPECT_EQ(Boxes()[0].buttons, MessageBoxButtons::YesNo);
    EXPECT_TRUE(Contains(Boxes()[0].text, "Delete \"Castle\" (" + std::to_string(id) + ") from the Workshop?"));
    // Five ticks give a wrongly started deletion time to reach the store before the item is
    // checked.
    RunTicks(5);
    EXPECT_TRUE(StoredItem(id));

    MessageBox::Interception yes(MessageBoxResult::Yes);
    Click(deleteButton);
    ASSERT_TRUE(RunUntil([this] { return m_ui.ListRowCount() == 1; }));
    EXPECT_FALSE(StoredItem(id));
    EXPECT_EQ(m_ui.SelectedListRow(), 0);
    EXPECT_FALSE(deleteButton->IsEnabled()) << "\"Create New\" is no item to delete";
    // The interception recorded only the confirmation for this second click, so no error box
    // followed it.
    EXPECT_EQ(yes.GetRequests().size(), 1u);
}

TEST_F(UploaderItemsWindowTest, ARefusedDeletionSaysWhyAndKeepsTheItem) {
    PublishedFileId_t id = Publish("Castle");
    SelectRow(1);
    MessageBox::Interception yes(MessageBoxResult::Yes);
    // The next delete request fails with access denied. Request 0 is the confirmation and request
    // 1 the error box, which must carry the reason and its code, 15.
    SteamFaults_Add(k_ESteamRequestDeleteItem, k_ESteamFaultResult, k_EResultAccessDenied);
    Click(Find<wxButton>("deleteButton"));
    ASSERT_TRUE(RunUntil([&] { return yes.GetRequests().size() == 2; }));
    EXPECT_EQ(yes.GetRequests()[1].caption, "Delete Error");
    EXPECT_EQ(yes.GetRequests()[1].text,
              "Failed to delete \"Castle\" (" + std::to_string(id) + "). Steam error: Access is denied. (15)");
    EXPECT_TRUE(StoredItem(id));
    EXPECT_EQ(m_ui.ListRowCount(), 2u);
}

TEST_F(UploaderItemsWindowTest, AFailedFirstSubmissionOffersToDeleteTheEmptyItem) {
    MessageBox::Interception yes(MessageBoxResult::Yes);
    // Creation succeeds but the first update fails with limit exceeded (25), which leaves an empty
    // item. Answering Yes to the offer must remove it from the store and from the list.
    SteamFaults_Add(k_ESteamRequestSubmitItemUpdate, k_ESteamFaultResult, k_EResultLimitExceeded);
    FillNewItem("Broken");
    ASSERT_TRUE(UploadAndWait());
    ASSERT_EQ(yes.GetRequests().size(), 1u);
    const MessageBox::Request& offer = yes.GetRequests()[0];
    EXPECT_EQ(offer.caption, "Creation Error");
    EXPECT_EQ(offer.buttons, MessageBoxButtons::YesNo);
    EXPECT_TRUE(Contains(offer.text,
                         "Failed to update item after creation. Steam error: Limit was exceeded. (25)\n\n"
                         "The Workshop now holds an empty item"))
        << offer.text;
    // Waits for the store to be emptied, then for the list to fall back to the Create New row
    // alone.
    ASSERT_TRUE(RunUntil([this] { return StoredItems().empty(); }));
    ASSERT_TRUE(RunUntil([this] { return m_ui.ListRowCount() == 1; }));
}

TEST_F(UploaderItemsWindowTest, TheWindowCannotShrinkBelowItsLayout) {
    wxSize minimum = m_frame->GetMinSize();
    // The layout needs at least 720x520, and a request for 300x200 must be held at that minimum.
    EXPECT_GE(minimum.x, 720);
    EXPECT_GE(minimum.y, 520);
    m_frame->SetSize(wxSize(300, 200));
    RunTicks(5);
    EXPECT_GE(m_frame->GetSize().x, minimum.x);
    EXPECT_GE(m_frame->GetSize().y, minimum.y);
    m_frame->SetSize(minimum);
    m_frame->Layout();
    RunTicks(5);
    // At the minimum size, each named control gets at least its best size and lies wholly inside
    // the frame's screen rectangle.
    for (const char* name :
         {"visibilityRadioBox", "titleLabel", "descriptionLabel", "visibilityLabel", "tagsLabel", "mapFileLabel",
          "previewImageLabel", "changeNoteLabel", "uploadButton", "refreshButton", "deleteButton"}) {
        wxWindow* control = m_frame->FindWindow(XRCID(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_GE(control->GetSize().x, control->GetBestSize().x) << name << " is cut";
        EXPECT_GE(control->GetSize().y, control->GetBestSize().y) << name << " is cut";
        wxRect inFrame(control->GetScreenPosition(), control->GetSize());
        EXPECT_TRUE(m_frame->GetScreenRect().Contains(inFrame)) << name << " lies outside the window";
    }
}
}  // namespace
