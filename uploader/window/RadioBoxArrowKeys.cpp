#include "uploader/window/RadioBoxArrowKeys.h"

#include <wx/toplevel.h>

namespace {
// The step an arrow key takes: back for left and up, forward for right and down, else none.
int StepOf(int keyCode) {
    switch (keyCode) {
        case WXK_LEFT:
        case WXK_UP:
            return -1;
        case WXK_RIGHT:
        case WXK_DOWN:
            return 1;
        default:
            return 0;
    }
}

// The next shown choice from the selection in the step's direction; the selection at either end.
int NextShownChoice(const wxRadioBox& box, int step) {
    int count = static_cast<int>(box.GetCount());
    for (int choice = box.GetSelection() + step; choice >= 0 && choice < count; choice += step)
        if (box.IsItemShown(choice) && box.IsItemEnabled(choice))
            return choice;
    return box.GetSelection();
}

bool HasFocusInside(const wxWindow* box) {
    for (const wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent())
        if (focus == box)
            return true;
    return false;
}
}  // namespace

void ChooseWithArrowKeys(wxRadioBox* box) {
    wxWindow* top = box ? wxGetTopLevelParent(box) : nullptr;
    if (!top)
        return;
    top->Bind(wxEVT_CHAR_HOOK, [box](wxKeyEvent& event) {
        int step = StepOf(event.GetKeyCode());
        if (step == 0 || event.HasAnyModifiers() || !box->IsEnabled() || !HasFocusInside(box)) {
            event.Skip();
            return;
        }
        int choice = NextShownChoice(*box, step);
        if (choice != box->GetSelection()) {
            box->SetSelection(choice);
            wxCommandEvent chosen(wxEVT_RADIOBOX, box->GetId());
            chosen.SetInt(choice);
            chosen.SetEventObject(box);
            box->ProcessWindowEvent(chosen);
        }
        box->SetFocus();
    });
}
