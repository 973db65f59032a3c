/*
 * Loads a layout of custom wx controls through WxLayoutTest, finds each control by name and checks
 * the style, sizer or starting state the layout gives it. The asset path picker is also checked to
 * signal m_pathChanged only when its text control is edited, not when SetPath is called. Both path
 * pickers are checked to be creatable from their class names through wx's dynamic object system. A
 * table test outside the fixture covers AssetPathOf, which turns a file chosen in the browse
 * dialog into an asset path.
 */
#include "tests/support/WxLayoutTest.h"

#include "wx/WxAssetPathPickerCtrl.h"
#include "wx/WxGuiWidgetOrderList.h"
#include "wx/WxLocalPathPickerCtrl.h"
#include "wx/WxObjectPortEditor.h"
#include "wx/WxRenderWindow.h"

#include <memory>
#include <string>

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace {
class CustomControlsTest : public WxLayoutTest {
protected:
    // "CustomControls" names the layout the fixture loads; every Find below looks up a control by
    // its name in that layout.
    CustomControlsTest() : WxLayoutTest("CustomControls") {}
};

TEST_F(CustomControlsTest, TheRenderWindowIsNeverErasedByTheToolkit) {
    const WxRenderWindow* window = Find<WxRenderWindow>("renderWindow");
    ASSERT_NE(window, nullptr);
    // wxBG_STYLE_PAINT stops the toolkit from erasing the background, so the window paints all of
    // itself.
    EXPECT_EQ(window->GetBackgroundStyle(), wxBG_STYLE_PAINT);
    EXPECT_TRUE(window->HasFlag(wxBORDER_SIMPLE));
    EXPECT_TRUE(window->HasFlag(wxCLIP_CHILDREN));
    EXPECT_EQ(window->GetToolTipText(), "Rendered by the engine");
    EXPECT_EQ(window->GetSize(), wxSize(120, 80));
}

TEST_F(CustomControlsTest, ThePortEditorStartsEmptyInATwoColumnGrid) {
    const WxObjectPortEditor* editor = Find<WxObjectPortEditor>("portEditor");
    ASSERT_NE(editor, nullptr);
    // dynamic_cast gives null if the editor's sizer is not a flex grid, and the ASSERT then stops
    // the test before it reads columns and gaps.
    const auto* rows = dynamic_cast<const wxFlexGridSizer*>(editor->GetSizer());
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->GetCols(), 2);
    EXPECT_EQ(rows->GetVGap(), 2);
    EXPECT_EQ(rows->GetHGap(), 2);
    EXPECT_EQ(rows->GetItemCount(), 0u);
    EXPECT_TRUE(editor->HasFlag(wxBORDER_SIMPLE));
    // IsThisEnabled reads the editor's own enabled flag, ignoring whether its parent is enabled.
    EXPECT_FALSE(editor->IsThisEnabled());
}

TEST_F(CustomControlsTest, TheWidgetOrderListHasItsLabelAndListButNoStyle) {
    const WxGuiWidgetOrderList* list = Find<WxGuiWidgetOrderList>("widgetOrder");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetLabel(), "Widgets");
    ASSERT_NE(list->GetList(), nullptr);
    EXPECT_EQ(list->GetList()->GetCount(), 0u);
    EXPECT_FALSE(list->HasFlag(wxBORDER_SIMPLE));
    EXPECT_FALSE(list->IsShown());
}

TEST_F(CustomControlsTest, ALayoutNamesTheLocalPathPickerInPlaceOfTheStandardOne) {
    const WxLocalPathPickerCtrl* picker = Find<WxLocalPathPickerCtrl>("localPath");
    ASSERT_NE(picker, nullptr);
    // GetTextCtrl is not const, hence the const_cast. A non-null text control shows the layout
    // built the custom picker with its text part.
    EXPECT_NE(const_cast<WxLocalPathPickerCtrl*>(picker)->GetTextCtrl(), nullptr);
}

// Records the last picker and path it received and counts the calls, so a test can tell whether,
// how often and with what the signal fired.
class PathWatcher : public EventReceiver {
public:
    void OnPathChanged(WxAssetPathPickerCtrl* picker, const std::string& path) {
        m_picker = picker;
        m_path = path;
        ++m_changes;
    }

    WxAssetPathPickerCtrl* m_picker = nullptr;
    std::string m_path;
    int m_changes = 0;
};

TEST_F(CustomControlsTest, TheAssetPathPickerAnnouncesTypedPathsButNotPathsSetByTheProgram) {
    WxAssetPathPickerCtrl* picker = Find<WxAssetPathPickerCtrl>("assetPath");
    ASSERT_NE(picker, nullptr);
    // The starting path comes from the layout and already shows in the text control.
    EXPECT_EQ(picker->GetPath(), "def/menus.def");
    ASSERT_NE(picker->GetTextCtrl(), nullptr);
    EXPECT_EQ(picker->GetTextCtrl()->GetValue(), "def/menus.def");
    PathWatcher watcher;
    picker->m_pathChanged.Connect(&watcher, MakeDelegate<&PathWatcher::OnPathChanged>(&watcher));

    // A path set by the program updates the text control, but m_changes must stay 0.
    picker->SetPath("def/screens.def");
    EXPECT_EQ(watcher.m_changes, 0);
    EXPECT_EQ(picker->GetTextCtrl()->GetValue(), "def/screens.def");

    // Changing the text control's value counts as a typed edit. It fires exactly once with this
    // picker and the new text, and GetPath then returns the same text.
    picker->GetTextCtrl()->SetValue("def/fonts.def");
    EXPECT_EQ(watcher.m_changes, 1);
    EXPECT_EQ(watcher.m_picker, picker);
    EXPECT_EQ(watcher.m_path, "def/fonts.def");
    EXPECT_EQ(picker->GetPath(), "def/fonts.def");
}

TEST_F(CustomControlsTest, ThePathPickersCanBeCreatedByClassName) {
    for (const char* name : {"WxLocalPathPickerCtrl", "WxAssetPathPickerCtrl"}) {
        // wxCreateDynamicObject returns null for a name not registered with wx's class info;
        // unique_ptr deletes whatever it made.
        std::unique_ptr<wxObject> object(wxCreateDynamicObject(name));
        EXPECT_NE(object, nullptr) << name;
    }
}
}  // namespace

// A file chosen in the browse dialog: relative with "/" where it can be, else kept whole, so that a
// file on another drive or share is never named by a path without its drive.
TEST(WxAssetPathPickerCtrlTest, AChosenFileIsRelativeWhereItCanBeAndWholeElsewhere) {
    // Each case gives the path style to parse with, the file chosen, the working directory and the
    // asset path expected.
    struct Case {
        wxPathFormat format;
        const char* chosen;
        const char* workingDirectory;
        const char* expected;
    };
    // For example, "/other/a.png" from "/game" climbs one level to "../other/a.png".
    // "c:\\game\\a.png" against "C:\\Game" still gives "a.png", so drive and folders compare
    // without case. Files on another drive or a "\\\\server" share come back unchanged. Non-ASCII
    // names are given as UTF-8 bytes and must come through intact.
    const Case cases[] = {
        {wxPATH_UNIX, "/game/textures/a.png", "/game", "textures/a.png"},
        {wxPATH_UNIX, "/game/ch\xc3\xa2teau maps/Zo\xc3\xab.png", "/game", "ch\xc3\xa2teau maps/Zo\xc3\xab.png"},
        {wxPATH_UNIX, "/other/a.png", "/game", "../other/a.png"},
        {wxPATH_WIN, "C:\\Game\\textures\\Zo\xc3\xab.png", "C:\\Game", "textures/Zo\xc3\xab.png"},
        {wxPATH_WIN, "c:\\game\\a.png", "C:\\Game", "a.png"},
        {wxPATH_WIN, "D:\\Other\\ch\xc3\xa2teau maps\\a.png", "C:\\Game", "D:\\Other\\ch\xc3\xa2teau maps\\a.png"},
        {wxPATH_WIN, "\\\\server\\share\\a.png", "C:\\Game", "\\\\server\\share\\a.png"},
    };
    // Each failure prints the chosen path, so it shows which case broke.
    for (const Case& c : cases) {
        EXPECT_EQ(WxAssetPathPickerCtrl::AssetPathOf(wxString::FromUTF8(c.chosen),
                                                     wxString::FromUTF8(c.workingDirectory), c.format),
                  c.expected)
            << c.chosen;
    }
}
