/*
 * Loads the uploader's layout through the WxLayoutTest base, built with the resource name
 * "BrixWorkshopUploader", and checks it without running the program. The checks cover four things.
 * Each named control exists with the expected wx class. The visibility radio box offers four
 * choices in a fixed order, with the first one selected. The frame is resizable. The text fields
 * and file pickers have the shapes the window tests rely on. The tests reach the frame and its
 * controls through m_frame and Find<>, both taken from the base.
 */
#include "tests/support/WxLayoutTest.h"

#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/filepicker.h>
#include <wx/hyperlink.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

namespace {
class UploaderLayoutTest : public WxLayoutTest {
protected:
    UploaderLayoutTest() : WxLayoutTest("BrixWorkshopUploader") {}
};

// Pairs an XRC name with the wxClassInfo its control must match, so one loop checks all nine
// controls.
struct NamedControl {
    const char* name;
    wxClassInfo* expectedClass;
};

TEST_F(UploaderLayoutTest, HoldsTheNineNamedControlsOfTheirClasses) {
    const NamedControl controls[] = {
        {"workshopItemList", wxCLASSINFO(wxDataViewCtrl)},
        {"steamWorkshopLink", wxCLASSINFO(wxHyperlinkCtrl)},
        {"titleText", wxCLASSINFO(wxTextCtrl)},
        {"descriptionText", wxCLASSINFO(wxTextCtrl)},
        {"visibilityRadioBox", wxCLASSINFO(wxRadioBox)},
        {"mapFilePath", wxCLASSINFO(wxFilePickerCtrl)},
        {"previewImageFilePath", wxCLASSINFO(wxFilePickerCtrl)},
        {"changeNoteText", wxCLASSINFO(wxTextCtrl)},
        {"uploadButton", wxCLASSINFO(wxButton)},
    };
    // The ASSERT ends the test here if the frame has no native window, so the lookups below never
    // run against one.
    ASSERT_NE(m_frame->GetHandle(), nullptr);
    for (const NamedControl& control : controls) {
        const wxWindow* window = m_frame->FindWindow(XRCID(control.name));
        // The ASSERT stops at the first missing control, since dereferencing null below would
        // crash; streaming the name reports which control failed.
        ASSERT_NE(window, nullptr) << control.name;
        // IsKindOf also accepts subclasses of the expected class.
        EXPECT_TRUE(window->IsKindOf(control.expectedClass)) << control.name;
        // The XRC id and the window name are separate; checking both means a lookup by either one
        // finds the control.
        EXPECT_EQ(window->GetName(), control.name);
    }
}

TEST_F(UploaderLayoutTest, OffersTheVisibilitiesInThePlatformsOrder) {
    const wxRadioBox* visibility = Find<wxRadioBox>("visibilityRadioBox");
    ASSERT_NE(visibility, nullptr);
    // The count is asserted first so the GetString calls below never index past the last choice.
    ASSERT_EQ(visibility->GetCount(), 4u);
    EXPECT_EQ(visibility->GetString(0), "Public");
    EXPECT_EQ(visibility->GetString(1), "Friends only");
    EXPECT_EQ(visibility->GetString(2), "Private");
    EXPECT_EQ(visibility->GetString(3), "Unlisted");
    // The first choice is the preselected one when the window opens.
    EXPECT_EQ(visibility->GetSelection(), 0);
    for (unsigned int choice = 0; choice < 4; ++choice) {
        EXPECT_TRUE(visibility->IsItemShown(choice)) << choice;
    }
}

TEST_F(UploaderLayoutTest, IsResizableWithMultiLineTextsAndTypablePaths) {
    // The frame is shown so that the flag, size and layout checks below run against a visible
    // window.
    m_frame->Show();

    EXPECT_TRUE(m_frame->HasFlag(wxRESIZE_BORDER));
    EXPECT_EQ(m_frame->GetTitle(), "Brix Workshop Uploader");
    EXPECT_TRUE(Find<wxTextCtrl>("descriptionText")->IsMultiLine());
    EXPECT_TRUE(Find<wxTextCtrl>("changeNoteText")->IsMultiLine());
    EXPECT_TRUE(Find<wxTextCtrl>("titleText")->IsSingleLine());
    // The fixture's TypePath writes into this text field, so a picker without one could not be
    // typed into.
    EXPECT_NE(Find<wxFilePickerCtrl>("mapFilePath")->GetTextCtrl(), nullptr);
    EXPECT_NE(Find<wxFilePickerCtrl>("previewImageFilePath")->GetTextCtrl(), nullptr);
    EXPECT_FALSE(Find<wxHyperlinkCtrl>("steamWorkshopLink")->GetLabel().empty());
    EXPECT_FALSE(Find<wxButton>("uploadButton")->GetLabel().empty());

    // After the frame is enlarged to 1200 by 900 and laid out again, the description must be
    // taller than 160 pixels, so it has to take part of the extra height.
    const wxSize large(1200, 900);
    m_frame->SetSize(large);
    m_frame->Layout();
    EXPECT_GT(Find<wxTextCtrl>("descriptionText")->GetSize().GetHeight(), 160);
}
}  // namespace
