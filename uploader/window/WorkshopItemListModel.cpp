/*
 * Holds the list's markup rows for a virtual list model. The view asks for row values by index,
 * and SetRows swaps in a whole new set of rows.
 */
#include "uploader/window/WorkshopItemListModel.h"

void WorkshopItemListModel::SetRows(std::vector<wxString> rows) {
    m_rows = std::move(rows);
    // Reset tells the view the new row count, so it reads every row again in one pass.
    Reset(static_cast<unsigned int>(m_rows.size()));
}

wxString WorkshopItemListModel::GetRowMarkup(unsigned int row) const {
    return row < m_rows.size() ? m_rows[row] : wxString();
}

void WorkshopItemListModel::GetValueByRow(wxVariant& value, unsigned int row, unsigned int) const {
    value = GetRowMarkup(row);
}

// Returning false refuses every edit the view might attempt.
bool WorkshopItemListModel::SetValueByRow(const wxVariant&, unsigned int, unsigned int) {
    return false;
}
