/*
 * Creates the window with keyboard navigation between its children and gives it a two-column grid
 * sizer, so that rows of label and editor can be added to it.
 */
#include "wx/WxObjectPortEditor.h"

#include <wx/sizer.h>

namespace {
const int kColumns = 2;
const int kGap = 2;
}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(WxObjectPortEditor, wxWindow);

bool WxObjectPortEditor::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                long style, const wxString& name) {
    // Creating through the navigation-enabled base lets Tab move between the child editors.
    if (!wxNavigationEnabled<wxWindow>::Create(parent, id, position, size, style, name)) {
        return false;
    }
    auto* rows = new wxFlexGridSizer(kColumns, kGap, kGap);
    // Column 1, the editors, takes any extra width, while the labels keep their natural width.
    rows->AddGrowableCol(1);
    SetSizer(rows);
    return true;
}
