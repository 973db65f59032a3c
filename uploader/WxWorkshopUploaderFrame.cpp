/*
 * Implements the uploader window. The constructor loads the remembered paths, finds the controls
 * by their XRC names, binds their events, fills the item list and shows the selected row's fields.
 * List row n stands for authored item n-1, and row 0 for a new item. Selecting a row fills the
 * fields from the item's details and from the per-item path map; path edits update that map while
 * an existing item is selected, and it is saved when the window closes. Pressing upload enters the
 * busy state and hands the fields to the publisher, whose finished event ends it.
 */
#include "uploader/WxWorkshopUploaderFrame.h"

#include "engine/base/Log.h"
#include "engine/steam/SteamWorkshop.h"
#include "engine/steam/SteamWorkshopItem.h"
#include "platform/os/MessageBox.h"
#include "uploader/UploaderData.h"
#include "wx/ProgramIcon.h"

#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/xrc/xmlres.h>

namespace {
// The radio box's first three choices stand for the platform values 0 to 2 directly; value 3 is
// labelled "Unlisted" in the extra last choice.
const int kOrdinaryVisibilityCount = 3;
const int kUnlistedVisibility = 3;

std::string ToEngineText(const wxString& text) {
    return std::string(text.utf8_str());
}

wxString ToToolkitText(const std::string& text) {
    return wxString::FromUTF8(text.c_str());
}

// The item of list row n (row 0 is "Create New"), or null when the row denotes no item.
std::shared_ptr<SteamWorkshopItem> ItemOfRow(const std::vector<std::shared_ptr<SteamWorkshopItem>>& items, int row) {
    // Row 0 and row -1 (no selection) wrap around to a huge size_t, so the single comparison
    // rejects them along with rows past the list; e.g. row 2 gives index 1.
    size_t index = static_cast<size_t>(row) - 1;
    return index < items.size() ? items[index] : nullptr;
}

// The path the user sees. The picker's own path can lag behind its text field on this toolkit
// (the native chooser takes a new path asynchronously), so the text field is the one to trust.
wxString PathOf(const wxFilePickerCtrl* picker) {
    return picker->HasTextCtrl() ? picker->GetTextCtrlValue() : picker->GetPath();
}

template <class Control>
Control* FindControl(wxWindow* frame, const char* name) {
    // Null when no window has that name or it is of another type.
    return dynamic_cast<Control*>(frame->FindWindow(XRCID(name)));
}

// The publisher's own texts go through the toolkit's translation lookup; the platform's error
// texts are shown as the platform gives them.
std::string Translated(const std::string& text, bool translate) {
    return translate ? ToEngineText(wxGetTranslation(ToToolkitText(text))) : text;
}
}  // namespace

WxWorkshopUploaderFrame::WxWorkshopUploaderFrame(SteamWorkshop& workshop)
    : WxFrame("BrixWorkshopUploader"), m_workshop(workshop), m_publisher(workshop) {
    // Loaded before any handler runs, so ShowItem and OnPathChanged work on the remembered paths.
    LoadUploaderData(m_itemPaths);
    m_closed.Connect(this, MakeDelegate<&WxWorkshopUploaderFrame::OnClosedSaveData>(this));
    LookUpControls();
    ASSERT(m_workshopItemList);
    // Without the list no handler can work, so nothing is bound and the window is never shown;
    // IsLoaded reports this.
    if (!m_workshopItemList)
        return;
    BindControls();
    SetIcon(
        LoadProgramIcon(wxSize(wxSystemSettings::GetMetric(wxSYS_ICON_X), wxSystemSettings::GetMetric(wxSYS_ICON_Y))));
    RefreshItemList();
    m_workshop.m_authoredItemsChanged.Connect(this, MakeDelegate<&WxWorkshopUploaderFrame::RefreshItemList>(this));
    m_publisher.m_finished.Connect(this, MakeDelegate<&WxWorkshopUploaderFrame::OnPublished>(this));
    // A default event stands in for the toolkit's own, so the fields start filled for the row
    // RefreshItemList selected.
    wxCommandEvent noSelection;
    OnItemSelected(noSelection);
    Show();
}

WxWorkshopUploaderFrame::~WxWorkshopUploaderFrame() {
    // Removing the disabler and busy message first enables the other windows again before the
    // frame itself goes away.
    m_windowDisabler.reset();
    m_busyInfo.reset();
    m_itemPaths.clear();
}

void WxWorkshopUploaderFrame::LookUpControls() {
    m_workshopItemList = FindControl<wxListBox>(this, "workshopItemList");
    m_steamWorkshopLink = FindControl<wxHyperlinkCtrl>(this, "steamWorkshopLink");
    m_titleText = FindControl<wxTextCtrl>(this, "titleText");
    m_descriptionText = FindControl<wxTextCtrl>(this, "descriptionText");
    m_visibilityRadioBox = FindControl<wxRadioBox>(this, "visibilityRadioBox");
    m_mapFilePath = FindControl<wxFilePickerCtrl>(this, "mapFilePath");
    m_previewImageFilePath = FindControl<wxFilePickerCtrl>(this, "previewImageFilePath");
    m_changeNoteText = FindControl<wxTextCtrl>(this, "changeNoteText");
    m_uploadButton = FindControl<wxButton>(this, "uploadButton");
}

void WxWorkshopUploaderFrame::BindControls() {
    m_workshopItemList->Bind(wxEVT_LISTBOX, &WxWorkshopUploaderFrame::OnItemSelected, this);
    if (m_uploadButton)
        m_uploadButton->Bind(wxEVT_BUTTON, &WxWorkshopUploaderFrame::OnUploadClicked, this);
    for (wxFilePickerCtrl* picker : {m_mapFilePath, m_previewImageFilePath})
        if (picker)
            picker->Bind(wxEVT_FILEPICKER_CHANGED, &WxWorkshopUploaderFrame::OnPathChanged, this);
    for (wxFilePickerCtrl* picker : {m_mapFilePath, m_previewImageFilePath})
        if (picker && picker->GetTextCtrl())
            picker->GetTextCtrl()->Bind(wxEVT_TEXT, &WxWorkshopUploaderFrame::OnPathChanged, this);
}

void WxWorkshopUploaderFrame::OnClosedSaveData() {
    SaveUploaderData(m_itemPaths);
}

void WxWorkshopUploaderFrame::RefreshItemList() {
    if (!m_workshopItemList)
        return;
    // GetSelection gives -1 when nothing is selected; that and row 0 both wrap to a huge unsigned
    // value below and fall back to "Create New".
    int remembered = m_workshopItemList->GetSelection();
    m_workshopItemList->Clear();
    m_workshopItemList->Append(_("Create New"));
    auto items = m_workshop.m_authoredItems;
    for (const auto& item : items) {
        const auto& details = item->m_details;
        std::string label = "(" + std::to_string(details.m_nPublishedFileId) + ") " + details.m_rgchTitle;
        m_workshopItemList->Append(ToToolkitText(label));
    }
    // The row number is kept, not the item: with 2 items, a remembered row 2 stays selected (1 <
    // 2), while row 3 falls back to row 0 (2 is not < 2).
    bool denotesItem = static_cast<unsigned>(remembered - 1) < items.size();
    m_workshopItemList->SetSelection(denotesItem ? remembered : 0);
}

void WxWorkshopUploaderFrame::OnItemSelected(wxCommandEvent&) {
    int row = m_workshopItemList->GetSelection();
    // The change note is editable only for an existing item; ReadFields depends on this enabled
    // state.
    if (m_changeNoteText)
        m_changeNoteText->Enable(row != 0);
    // A selection of -1 matches neither branch and leaves the fields as they are.
    if (row == 0)
        ShowNewItem();
    else if (auto item = ItemOfRow(m_workshop.m_authoredItems, row))
        ShowItem(*item);
}

void WxWorkshopUploaderFrame::ShowNewItem() {
    m_titleText->Clear();
    m_descriptionText->Clear();
    ShowVisibility(0);
    m_mapFilePath->SetPath(wxEmptyString);
    m_previewImageFilePath->SetPath(wxEmptyString);
    m_changeNoteText->Clear();
    m_steamWorkshopLink->SetURL(ToToolkitText(m_workshop.GetMyWorkshopFilesUrl()));
}

void WxWorkshopUploaderFrame::ShowItem(const SteamWorkshopItem& item) {
    const auto& details = item.m_details;
    // ChangeValue fills the text without raising a text event.
    m_titleText->ChangeValue(ToToolkitText(details.m_rgchTitle));
    m_descriptionText->ChangeValue(ToToolkitText(details.m_rgchDescription));
    ShowVisibility(details.m_eVisibility);
    const ItemPaths& paths = m_itemPaths[details.m_nPublishedFileId];
    m_mapFilePath->SetPath(ToToolkitText(paths.mapFilePath));
    m_previewImageFilePath->SetPath(ToToolkitText(paths.previewImageFilePath));
    m_steamWorkshopLink->SetURL(ToToolkitText(m_workshop.GetItemPageUrl(details.m_nPublishedFileId)));
}

// Shows an ordinary visibility as its own choice, and any other platform value (such as
// unlisted) as the extra last choice, so the box never gets an index it does not have and an
// update sends the value back unchanged unless the user picks another.
void WxWorkshopUploaderFrame::ShowVisibility(int visibility) {
    if (!m_visibilityRadioBox)
        return;
    // The last choice is the extra one only when the box has more than the ordinary three; e.g.
    // with 4 choices and visibility 3 it is labelled "Unlisted", shown and selected, and
    // m_extraVisibility becomes 3; visibility 1 hides it and selects choice 1. With only three
    // choices, an unusual value leaves the selection unchanged.
    int extraChoice = static_cast<int>(m_visibilityRadioBox->GetCount()) - 1;
    bool ordinary = visibility >= 0 && visibility < kOrdinaryVisibilityCount;
    if (extraChoice >= kOrdinaryVisibilityCount) {
        m_extraVisibility = ordinary ? -1 : visibility;
        if (!ordinary)
            m_visibilityRadioBox->SetString(extraChoice, visibility == kUnlistedVisibility
                                                             ? _("Unlisted")
                                                             : wxString::Format(_("Other (%d)"), visibility));
        m_visibilityRadioBox->Show(extraChoice, !ordinary);
        m_visibilityRadioBox->SetSelection(ordinary ? visibility : extraChoice);
    } else if (ordinary) {
        m_visibilityRadioBox->SetSelection(visibility);
    }
}

int WxWorkshopUploaderFrame::GetSelectedVisibility() const {
    int selection = m_visibilityRadioBox->GetSelection();
    // E.g. selection 3 while an unlisted item is shown returns 3; selection 1 returns 1.
    return selection >= kOrdinaryVisibilityCount ? m_extraVisibility : selection;
}

void WxWorkshopUploaderFrame::OnPathChanged(wxCommandEvent&) {
    // Paths are remembered only for an existing item; while "Create New" is selected, edits are
    // not stored.
    auto item = ItemOfRow(m_workshop.m_authoredItems, m_workshopItemList->GetSelection());
    if (!item)
        return;
    ItemPaths& paths = m_itemPaths[item->m_details.m_nPublishedFileId];
    paths.mapFilePath = ToEngineText(PathOf(m_mapFilePath));
    paths.previewImageFilePath = ToEngineText(PathOf(m_previewImageFilePath));
}

void WxWorkshopUploaderFrame::OnUploadClicked(wxCommandEvent&) {
    // The busy state begins before the row is checked, so the early return must end it again.
    BeginBusy();
    int row = m_workshopItemList->GetSelection();
    std::shared_ptr<SteamWorkshopItem> item;
    if (row != 0) {
        item = ItemOfRow(m_workshop.m_authoredItems, row);
        if (!item) {
            EndBusy();
            return;
        }
    }
    // A null item means a new item is created; the result arrives later through m_finished in
    // OnPublished.
    m_publisher.Publish(ReadFields(), item);
}

// Every field as shown; the change note only while its field is enabled (an existing item is
// selected), so a new item gets the publisher's initial note.
ItemFields WxWorkshopUploaderFrame::ReadFields() const {
    ItemFields fields;
    fields.title = ToEngineText(m_titleText->GetValue());
    fields.description = ToEngineText(m_descriptionText->GetValue());
    fields.visibility = GetSelectedVisibility();
    // IsThisEnabled looks at the control's own state only; BeginBusy has already disabled the
    // windows, so IsEnabled would report false here for every control.
    if (m_changeNoteText->IsThisEnabled())
        fields.changeNote = ToEngineText(m_changeNoteText->GetValue());
    fields.mapFilePath = ToEngineText(PathOf(m_mapFilePath));
    fields.previewFilePath = ToEngineText(PathOf(m_previewImageFilePath));
    return fields;
}

void WxWorkshopUploaderFrame::BeginBusy() {
    // Resetting first destroys the old disabler before the new one is built, so the new one finds
    // the windows enabled and covers all of them.
    m_busyInfo.reset();
    m_busyInfo = std::make_unique<wxBusyInfo>(_("Working..."));
    m_windowDisabler.reset();
    m_windowDisabler = std::make_unique<wxWindowDisabler>();
}

void WxWorkshopUploaderFrame::EndBusy() {
    m_busyInfo.reset();
    m_windowDisabler.reset();
}

void WxWorkshopUploaderFrame::OnPublished(const PublishOutcome& outcome) {
    if (outcome.result == PublishResult::Published) {
        if (outcome.createdItem) {
            // The new item only appears after the list is rebuilt; its row is then selected
            // without an event, so the fields keep what was just published.
            RefreshItemList();
            SelectItemRow(*outcome.item);
        }
        EndBusy();
        return;
    }
    // The busy state ends before the message box, so the box and the focus change below act on
    // enabled windows.
    EndBusy();
    // Platform failures show both texts as given; a copy failure shows its caption as given but
    // its message translated; every other failure translates both.
    bool translate = outcome.result != PublishResult::PlatformFailed;
    std::string caption =
        outcome.result == PublishResult::CopyFailed ? outcome.caption : Translated(outcome.caption, translate);
    MessageBox::Show(Translated(outcome.message, translate), caption);
    if (outcome.result == PublishResult::InvalidField)
        if (wxWindow* control = ControlOf(outcome.field))
            control->SetFocus();
}

// Selects the item's own row; raises no selection event, so the fields keep their contents.
void WxWorkshopUploaderFrame::SelectItemRow(const SteamWorkshopItem& item) {
    const auto& items = m_workshop.m_authoredItems;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == &item) {
            m_workshopItemList->SetSelection(static_cast<int>(i) + 1);
            return;
        }
}

wxWindow* WxWorkshopUploaderFrame::ControlOf(ItemField field) const {
    switch (field) {
        case ItemField::Title:
            return m_titleText;
        case ItemField::Description:
            return m_descriptionText;
        case ItemField::ChangeNote:
            return m_changeNoteText;
        case ItemField::Map:
            return m_mapFilePath;
        case ItemField::Preview:
            return m_previewImageFilePath;
        case ItemField::None:
            break;
    }
    // ItemField::None has no control, so nothing gets the focus.
    return nullptr;
}
