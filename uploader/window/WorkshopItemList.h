// WorkshopItemList: the uploader's list of the user's Workshop items, drawn by a data view.
//
// Row 0 is "Create New"; row n is the (n - 1)-th item given to Set, shown as its title with its
// published file id after it in the toolkit's lighter text colour. The data view is the
// toolkit's native list (a tree view on GTK), so assistive technology reads every row's text and
// the selection, and the keyboard moves through the rows as through any list. Rows are numbered
// as in a list box. The user's selection raises the control's wxEVT_DATAVIEW_SELECTION_CHANGED;
// selecting from the program raises nothing.
#pragma once

#include "uploader/window/WorkshopItemListModel.h"

#include <memory>
#include <vector>

#include <wx/dataview.h>

class SteamWorkshopItem;

class WorkshopItemList {
public:
    // The control comes from the layout; the list gives it its model and its one column.
    explicit WorkshopItemList(wxDataViewCtrl* control);

    // Replaces every row in one step, however many items there are; nothing is selected after.
    void Set(const std::vector<std::shared_ptr<SteamWorkshopItem>>& items);
    unsigned int GetCount() const;
    // The selected row; wxNOT_FOUND when none.
    int GetSelection() const;
    // Selects the row, or nothing for wxNOT_FOUND or a row past the last.
    void SetSelection(int row);

    wxDataViewCtrl* GetControl() const { return m_control; }

private:
    wxDataViewCtrl* m_control;
    wxObjectDataPtr<WorkshopItemListModel> m_model;
};
