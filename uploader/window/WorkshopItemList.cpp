/*
 * Shows the user's Workshop items in a one-column data view whose model holds rows of markup. Set
 * rebuilds every row: a fixed "Create New" row comes first, then one row per item. Row numbers
 * used by the selection methods are the model's row indices, converted to and from the data view's
 * items through the model.
 */
#include "uploader/window/WorkshopItemList.h"

#include "engine/steam/SteamWorkshopItem.h"

#include <string>

#include <wx/intl.h>
#include <wx/settings.h>

namespace {
// The text as markup shows it literally: a title is never read as markup. Control characters,
// which the markup parser refuses as they are, become character references.
wxString EscapedForMarkup(const wxString& text) {
    wxString escaped;
    escaped.reserve(text.length());
    // Each special markup character becomes an entity: for example "A&B" becomes "A&amp;B".
    for (wxUniChar c : text) {
        switch (static_cast<wxUint32>(c.GetValue())) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&apos;";
                break;
            default:
                // Tab and newline pass through; any other character below 0x20 becomes a numeric
                // reference, so 0x01 becomes "&#1;".
                if (c.GetValue() < 0x20 && c != '\t' && c != '\n')
                    escaped += wxString::Format("&#%u;", static_cast<unsigned>(c.GetValue()));
                else
                    escaped += c;
                break;
        }
    }
    return escaped;
}

// A row of an item: the title, then the id in the toolkit's lighter text colour.
wxString ItemRowMarkup(const SteamWorkshopItem& item) {
    // The colour is written in HTML form, such as "#808080", which the span's foreground attribute
    // accepts.
    const wxString grey = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT).GetAsString(wxC2S_HTML_SYNTAX);
    const wxString title = wxString::FromUTF8(item.m_details.m_rgchTitle);
    // The id holds only digits and parentheses, so it is added to the markup without escaping.
    const std::string id = "(" + std::to_string(item.m_details.m_nPublishedFileId) + ")";
    return EscapedForMarkup(title) + "  <span foreground=\"" + grey + "\">" + id + "</span>";
}
}  // namespace

// m_model holds a counted reference, so the model stays alive while the control also refers to it.
WorkshopItemList::WorkshopItemList(wxDataViewCtrl* control) : m_control(control), m_model(new WorkshopItemListModel) {
    m_control->AssociateModel(m_model.get());
    // An inert renderer draws the cells without letting them be edited; EnableMarkup makes it read
    // each row as markup.
    auto* renderer = new wxDataViewTextRenderer("string", wxDATAVIEW_CELL_INERT);
    renderer->EnableMarkup();
    m_control->AppendColumn(new wxDataViewColumn(wxString(), renderer, 0, wxDVC_DEFAULT_WIDTH, wxALIGN_LEFT));
}

void WorkshopItemList::Set(const std::vector<std::shared_ptr<SteamWorkshopItem>>& items) {
    std::vector<wxString> rows;
    // Reserves one slot more than the item count, for the "Create New" row.
    rows.reserve(items.size() + 1);
    // The translated text is escaped too, since a translation may contain markup characters.
    rows.push_back(EscapedForMarkup(_("Create New")));
    for (const auto& item : items)
        rows.push_back(ItemRowMarkup(*item));
    m_model->SetRows(std::move(rows));
}

unsigned int WorkshopItemList::GetCount() const {
    return m_model->GetCount();
}

int WorkshopItemList::GetSelection() const {
    const wxDataViewItem selected = m_control->GetSelection();
    // The model's row number of the selected item; wxNOT_FOUND when nothing is selected.
    return selected.IsOk() ? static_cast<int>(m_model->GetRow(selected)) : wxNOT_FOUND;
}

void WorkshopItemList::SetSelection(int row) {
    // Any negative row, which includes wxNOT_FOUND, and any row at or past the count clears the
    // selection.
    if (row < 0 || static_cast<unsigned int>(row) >= GetCount()) {
        m_control->UnselectAll();
        return;
    }
    m_control->Select(m_model->GetItem(static_cast<unsigned int>(row)));
}
