// WorkshopItemListModel: the rows of the uploader's item list, as its data view reads them.
//
// One text column of Pango markup per row; the rows are replaced all at once (SetRows), which
// the view takes in one step however many there are. Read-only: the view never edits a row.
#pragma once

#include <vector>

#include <wx/dataview.h>

class WorkshopItemListModel : public wxDataViewVirtualListModel {
public:
    void SetRows(std::vector<wxString> rows);
    // The markup of row n; empty past the last row.
    wxString GetRowMarkup(unsigned int row) const;

    void GetValueByRow(wxVariant& value, unsigned int row, unsigned int column) const override;
    bool SetValueByRow(const wxVariant& value, unsigned int row, unsigned int column) override;

private:
    std::vector<wxString> m_rows;
};
