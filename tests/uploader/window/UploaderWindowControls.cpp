/*
 * Binds UploaderWindowControls to a frame by looking up each control by its XRC id and downcasting
 * it. It reads the item list through the virtual list model, in the same way the view reads it. A
 * row's visible text is derived from the row's markup by dropping the tags and decoding the
 * entities. A row is selected by selecting its item and then processing the list's own
 * selection-changed event, so the frame's handlers run. Every list method goes through ListModel,
 * which throws std::logic_error when the list has no virtual list model.
 */
#include "tests/uploader/window/UploaderWindowControls.h"

#include <wx/xrc/xmlres.h>

#include <map>
#include <stdexcept>

namespace {
// dynamic_cast gives null both when no window has the id and when the window has another class, so
// either case leaves the member null.
template <class Control>
Control* Find(wxWindow* frame, const char* name) {
    return dynamic_cast<Control*>(frame->FindWindow(XRCID(name)));
}

// The character an entity of the markup stands for (named or numeric); 0 when it is none.
wxUniChar EntityCharacter(const wxString& name) {
    // These five names are the only named entities known; any other name that is not numeric
    // yields 0.
    static const std::map<wxString, wxUniChar> kNamed = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''},
    };
    if (auto named = kNamed.find(name); named != kNamed.end())
        return named->second;
    unsigned long code = 0;
    // "#x41" parses as hexadecimal 0x41 and "#65" as decimal 65, which is the same character in
    // both cases; "#zz" fails ToULong and falls through to 0.
    if (name.StartsWith("#x") ? name.Mid(2).ToULong(&code, 16) : name.StartsWith("#") && name.Mid(1).ToULong(&code))
        return wxUniChar(static_cast<wxUint32>(code));
    return wxUniChar(0);
}
}  // namespace

UploaderWindowControls::UploaderWindowControls(wxWindow* frame)
    : m_workshopItemList(Find<wxDataViewCtrl>(frame, "workshopItemList")),
      m_steamWorkshopLink(Find<wxHyperlinkCtrl>(frame, "steamWorkshopLink")),
      m_titleText(Find<wxTextCtrl>(frame, "titleText")),
      m_descriptionText(Find<wxTextCtrl>(frame, "descriptionText")),
      m_visibilityRadioBox(Find<wxRadioBox>(frame, "visibilityRadioBox")),
      m_mapFilePath(Find<wxFilePickerCtrl>(frame, "mapFilePath")),
      m_previewImageFilePath(Find<wxFilePickerCtrl>(frame, "previewImageFilePath")),
      m_changeNoteText(Find<wxTextCtrl>(frame, "changeNoteText")),
      m_uploadButton(Find<wxButton>(frame, "uploadButton")) {}

wxDataViewVirtualListModel& UploaderWindowControls::ListModel() const {
    // The cast fails both when the list has no model and when its model is of another kind.
    auto* model = dynamic_cast<wxDataViewVirtualListModel*>(m_workshopItemList->GetModel());
    if (model == nullptr)
        throw std::logic_error("the item list has no list model");
    return *model;
}

unsigned UploaderWindowControls::ListRowCount() const {
    return ListModel().GetCount();
}

int UploaderWindowControls::SelectedListRow() const {
    const wxDataViewItem selected = m_workshopItemList->GetSelection();
    // A selected item is turned into a row index by the model; with no selection the result is
    // wxNOT_FOUND (-1).
    return selected.IsOk() ? static_cast<int>(ListModel().GetRow(selected)) : wxNOT_FOUND;
}

std::string UploaderWindowControls::ListRowMarkup(int row) const {
    wxVariant value;
    // Column 0 holds the row's markup string. The row is cast to unsigned, so the caller must pass
    // an existing row.
    ListModel().GetValueByRow(value, static_cast<unsigned>(row), 0);
    return std::string(value.GetString().utf8_str());
}

std::string UploaderWindowControls::ListRowText(int row) const {
    const wxString markup = wxString::FromUTF8(ListRowMarkup(row));
    wxString text;
    bool inTag = false;
    // Tracing "<b>A&amp;B</b>": '<' sets inTag, 'b' is skipped and '>' clears the flag. 'A' is
    // kept. "&amp;" looks up "amp", appends '&' and jumps to the ';'. 'B' is kept, and the closing
    // tag is dropped. The result is "A&B".
    for (size_t at = 0; at < markup.length(); ++at) {
        const wxUniChar c = markup[at];
        if (c == '<' || c == '>') {
            inTag = c == '<';
        } else if (inTag) {
            continue;
        } else if (c == '&' && markup.find(';', at) != wxString::npos) {
            const size_t end = markup.find(';', at);
            text += EntityCharacter(markup.Mid(at + 1, end - at - 1));
            at = end;
        } else {
            text += c;
        }
    }
    return std::string(text.utf8_str());
}

void UploaderWindowControls::SelectListRow(int row) const {
    const wxDataViewItem item = ListModel().GetItem(static_cast<unsigned>(row));
    m_workshopItemList->Select(item);
    // A programmatic Select does not send the selection event, so one is built for the item and
    // processed by the list itself, reaching the same handlers as a click.
    wxDataViewEvent selected(wxEVT_DATAVIEW_SELECTION_CHANGED, m_workshopItemList, item);
    m_workshopItemList->ProcessWindowEvent(selected);
}
