#include "uploader/window/WxWorkshopUploaderFrame.h"

#include "engine/base/Log.h"
#include "engine/steam/SteamWorkshop.h"
#include "engine/steam/SteamWorkshopItem.h"
#include "engine/steam/WorkshopItemUpdate.h"
#include "platform/os/MessageBox.h"
#include "uploader/publishing/ItemTags.h"
#include "uploader/publishing/UploaderData.h"
#include "uploader/window/RadioBoxArrowKeys.h"
#include "uploader/window/WorkshopItemList.h"
#include "wx/ProgramIcon.h"

#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/xrc/xmlres.h>

Cvar<unsigned int> upl_refreshOnFocusSeconds(
    "upl_refreshOnFocusSeconds", "Seconds after a reading of the item list before regaining the focus reads it again.",
    0, "", 5);

namespace {

std::string ToEngineText(const wxString& text) {
    return std::string(text.utf8_str());
}

wxString ToToolkitText(const std::string& text) {
    return wxString::FromUTF8(text.c_str());
}

// The item of list row n (row 0 is "Create New"), or null when the row denotes no item.
std::shared_ptr<SteamWorkshopItem> ItemOfRow(const std::vector<std::shared_ptr<SteamWorkshopItem>>& items, int row) {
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
    return dynamic_cast<Control*>(frame->FindWindow(XRCID(name)));
}

// The publisher's own texts go through the toolkit's translation lookup; the platform's error
// texts are shown as the platform gives them.
std::string Translated(const std::string& text, bool translate) {
    return translate ? ToEngineText(wxGetTranslation(ToToolkitText(text))) : text;
}
}  // namespace

WxWorkshopUploaderFrame::WxWorkshopUploaderFrame(SteamWorkshop& workshop)
    : WxFrame("BrixWorkshopUploader"), m_workshop(workshop), m_publisher(workshop), m_deleter(workshop) {
    LoadUploaderData(m_itemPaths);
    m_closed.Connect(this, MakeDelegate<&WxWorkshopUploaderFrame::OnClosedSaveData>(this));
    LookUpControls();
    ASSERT(m_workshopItemList);
    if (!m_workshopItemList)
        return;
    BindControls();
    SetIcon(
        LoadProgramIcon(wxSize(wxSystemSettings::GetMetric(wxSYS_ICON_X), wxSystemSettings::GetMetric(wxSYS_ICON_Y))));
    RefreshItemList();
    m_workshop.m_authoredItemsChanged.Connect(this, MakeDelegate<&WxWorkshopUploaderFrame::RefreshItemList>(this));
    m_publisher.m_finished.Connect(this, MakeDelegate<&WxWorkshopUploaderFrame::OnPublished>(this));
    m_publisher.m_lateFinished.Connect(this, MakeDelegate<&WxWorkshopUploaderFrame::OnLateFinished>(this));
    m_closeQuery.Connect(this, MakeDelegate<&WxWorkshopUploaderFrame::OnCloseQueryDuringUpload>(this));
    wxCommandEvent noSelection;
    OnItemSelected(noSelection);
    ApplyMinimumSize();
    Show();
}

WxWorkshopUploaderFrame::~WxWorkshopUploaderFrame() {
    m_uploadView.End();
    m_itemPaths.clear();
}

void WxWorkshopUploaderFrame::LookUpControls() {
    if (auto* list = FindControl<wxDataViewCtrl>(this, "workshopItemList"))
        m_workshopItemList = std::make_unique<WorkshopItemList>(list);
    m_steamWorkshopLink = FindControl<wxHyperlinkCtrl>(this, "steamWorkshopLink");
    m_titleText = FindControl<wxTextCtrl>(this, "titleText");
    m_descriptionText = FindControl<wxTextCtrl>(this, "descriptionText");
    m_visibilityRadioBox = FindControl<wxRadioBox>(this, "visibilityRadioBox");
    m_mapFilePath = FindControl<wxFilePickerCtrl>(this, "mapFilePath");
    m_previewImageFilePath = FindControl<wxFilePickerCtrl>(this, "previewImageFilePath");
    m_changeNoteText = FindControl<wxTextCtrl>(this, "changeNoteText");
    m_uploadButton = FindControl<wxButton>(this, "uploadButton");
    m_tagsText = FindControl<wxTextCtrl>(this, "tagsText");
    m_refreshButton = FindControl<wxButton>(this, "refreshButton");
    m_deleteButton = FindControl<wxButton>(this, "deleteButton");
    m_titleCounter =
        std::make_unique<ByteCounter>(m_titleText, FindControl<wxStaticText>(this, "titleCounter"), kMaxItemTitleBytes);
    m_descriptionCounter = std::make_unique<ByteCounter>(
        m_descriptionText, FindControl<wxStaticText>(this, "descriptionCounter"), kMaxItemDescriptionBytes);
    m_previewThumbnail = std::make_unique<PreviewThumbnail>(FindControl<wxStaticBitmap>(this, "previewThumbnail"),
                                                            FindControl<wxStaticText>(this, "previewNotImage"));
}

void WxWorkshopUploaderFrame::BindControls() {
    m_workshopItemList->GetControl()->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &WxWorkshopUploaderFrame::OnItemSelected,
                                           this);
    if (m_uploadButton)
        m_uploadButton->Bind(wxEVT_BUTTON, &WxWorkshopUploaderFrame::OnUploadClicked, this);
    for (wxFilePickerCtrl* picker : {m_mapFilePath, m_previewImageFilePath})
        if (picker)
            picker->Bind(wxEVT_FILEPICKER_CHANGED, &WxWorkshopUploaderFrame::OnPathChanged, this);
    for (wxFilePickerCtrl* picker : {m_mapFilePath, m_previewImageFilePath})
        if (picker && picker->GetTextCtrl())
            picker->GetTextCtrl()->Bind(wxEVT_TEXT, &WxWorkshopUploaderFrame::OnPathChanged, this);
    if (m_refreshButton)
        m_refreshButton->Bind(wxEVT_BUTTON, &WxWorkshopUploaderFrame::OnRefreshClicked, this);
    if (m_deleteButton)
        m_deleteButton->Bind(wxEVT_BUTTON, &WxWorkshopUploaderFrame::OnDeleteClicked, this);
    Bind(wxEVT_ACTIVATE, &WxWorkshopUploaderFrame::OnActivated, this);
    ChooseWithArrowKeys(m_visibilityRadioBox);
}

// The layout's own minimum, or the resource's when larger: below it controls would overlap or
// be cut. Applied as the window's size hints, so the window manager keeps to it too.
void WxWorkshopUploaderFrame::ApplyMinimumSize() {
    Layout();
    wxSize layout = GetChildren().empty() ? wxSize() : ClientToWindowSize(GetChildren().front()->GetBestSize());
    wxSize minimum = layout;
    minimum.IncTo(GetMinSize());
    SetSizeHints(minimum);
    wxSize size = GetSize();
    size.IncTo(minimum);
    SetSize(size);
}

void WxWorkshopUploaderFrame::OnClosedSaveData() {
    ShowSaveProblem(m_dataSaver.SaveAtClose(m_changedPaths));
}

void WxWorkshopUploaderFrame::SaveChangedPaths(const ItemPathsMap& changed) {
    ShowSaveProblem(m_dataSaver.Save(changed));
}

void WxWorkshopUploaderFrame::ShowSaveProblem(const std::optional<std::string>& problem) {
    if (problem)
        MessageBox::Show(*problem, Translated("Data File Error", true));
}

void WxWorkshopUploaderFrame::RefreshItemList() {
    if (!m_workshopItemList)
        return;
    // The list has changed already: the row denotes an item of the list as it was shown.
    int row = m_workshopItemList->GetSelection();
    std::shared_ptr<SteamWorkshopItem> selected = ItemOfRow(m_listedItems, row);
    m_listedItems = m_workshop.m_authoredItems;
    m_workshopItemList->Set(m_listedItems);
    m_workshopItemList->SetSelection(0);
    if (selected)
        SelectItemRow(*selected);
    if (row != 0 && m_workshopItemList->GetSelection() == 0) {
        // The selected item is gone (deleted, here or elsewhere): show the empty new item.
        wxCommandEvent noSelection;
        OnItemSelected(noSelection);
    }
}

void WxWorkshopUploaderFrame::OnRefreshClicked(wxCommandEvent&) {
    m_lastRefresh = std::chrono::steady_clock::now();
    m_workshop.RefreshAuthoredItems();
}

// Items published meanwhile from another window or the command line appear when the user comes
// back to this window.
void WxWorkshopUploaderFrame::OnActivated(wxActivateEvent& event) {
    event.Skip();
    auto now = std::chrono::steady_clock::now();
    if (!event.GetActive() || IsBusy() || now - m_lastRefresh < std::chrono::seconds(upl_refreshOnFocusSeconds.m_value))
        return;
    m_lastRefresh = now;
    m_workshop.RefreshAuthoredItems();
}

void WxWorkshopUploaderFrame::OnDeleteClicked(wxCommandEvent&) {
    m_deleter.ConfirmAndDelete(SelectedItem());
}

std::shared_ptr<SteamWorkshopItem> WxWorkshopUploaderFrame::SelectedItem() const {
    return ItemOfRow(m_workshop.m_authoredItems, m_workshopItemList->GetSelection());
}

void WxWorkshopUploaderFrame::OnItemSelected(wxCommandEvent&) {
    int row = m_workshopItemList->GetSelection();
    if (m_changeNoteText)
        m_changeNoteText->Enable(row != 0);
    if (m_deleteButton)
        m_deleteButton->Enable(row != 0);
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
    if (m_tagsText)
        m_tagsText->Clear();
    m_steamWorkshopLink->SetURL(ToToolkitText(m_workshop.GetMyWorkshopFilesUrl()));
    UpdateCounters();
}

void WxWorkshopUploaderFrame::ShowItem(const SteamWorkshopItem& item) {
    const auto& details = item.m_details;
    m_titleText->ChangeValue(ToToolkitText(details.m_rgchTitle));
    m_descriptionText->ChangeValue(ToToolkitText(details.m_rgchDescription));
    ShowVisibility(details.m_eVisibility);
    const ItemPaths& paths = m_itemPaths[details.m_nPublishedFileId];
    m_mapFilePath->SetPath(ToToolkitText(paths.mapFilePath));
    m_previewImageFilePath->SetPath(ToToolkitText(paths.previewImageFilePath));
    if (m_tagsText)
        m_tagsText->ChangeValue(ToToolkitText(JoinTags(item.m_tags)));
    m_steamWorkshopLink->SetURL(ToToolkitText(m_workshop.GetItemPageUrl(details.m_nPublishedFileId)));
    UpdateCounters();
}

// The counters and the thumbnail follow what the fields show now.
void WxWorkshopUploaderFrame::UpdateCounters() {
    m_titleCounter->Update();
    m_descriptionCounter->Update();
    m_previewThumbnail->Show(ToEngineText(PathOf(m_previewImageFilePath)));
}

// The choices are the platform's values in order; a value the box has no choice for is left
// unshown rather than given an index the box does not have.
void WxWorkshopUploaderFrame::ShowVisibility(int visibility) {
    if (m_visibilityRadioBox && visibility >= 0 && static_cast<unsigned>(visibility) < m_visibilityRadioBox->GetCount())
        m_visibilityRadioBox->SetSelection(visibility);
}

int WxWorkshopUploaderFrame::GetSelectedVisibility() const {
    return m_visibilityRadioBox->GetSelection();
}

void WxWorkshopUploaderFrame::OnPathChanged(wxCommandEvent& event) {
    if (event.GetEventObject() == m_previewImageFilePath ||
        event.GetEventObject() == m_previewImageFilePath->GetTextCtrl())
        m_previewThumbnail->Show(ToEngineText(PathOf(m_previewImageFilePath)));
    auto item = SelectedItem();
    if (!item)
        return;
    ItemPaths& paths = m_itemPaths[item->m_details.m_nPublishedFileId];
    paths.mapFilePath = ToEngineText(PathOf(m_mapFilePath));
    paths.previewImageFilePath = ToEngineText(PathOf(m_previewImageFilePath));
    m_changedPaths[item->m_details.m_nPublishedFileId] = paths;
}

void WxWorkshopUploaderFrame::OnUploadClicked(wxCommandEvent&) {
    // Read before the busy state disables the controls: the change note counts only while enabled.
    const ItemFields fields = ReadFields();
    m_uploadPaths = {fields.mapFilePath.value_or(""), fields.previewFilePath.value_or("")};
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
    m_publisher.Publish(fields, item);
    m_uploadView.ShowNow();
}

// Every field as shown; the change note only while its field is enabled (an existing item is
// selected), so a new item gets the publisher's initial note.
ItemFields WxWorkshopUploaderFrame::ReadFields() const {
    ItemFields fields;
    fields.title = ToEngineText(m_titleText->GetValue());
    fields.description = ToEngineText(m_descriptionText->GetValue());
    fields.visibility = GetSelectedVisibility();
    if (m_changeNoteText->IsThisEnabled())
        fields.changeNote = ToEngineText(m_changeNoteText->GetValue());
    fields.mapFilePath = ToEngineText(PathOf(m_mapFilePath));
    fields.previewFilePath = ToEngineText(PathOf(m_previewImageFilePath));
    // Tags are sent when given for a new item, or changed for an existing one; otherwise the item
    // keeps its own.
    if (m_tagsText) {
        std::string tags = ToEngineText(m_tagsText->GetValue());
        auto item = SelectedItem();
        if (item ? ParseTags(tags) != item->m_tags : !ParseTags(tags).empty())
            fields.tags = tags;
    }
    return fields;
}

void WxWorkshopUploaderFrame::BeginBusy() {
    m_uploadView.Begin(this);
}

void WxWorkshopUploaderFrame::EndBusy() {
    m_uploadView.End();
}

void WxWorkshopUploaderFrame::OnPublished(const PublishOutcome& outcome) {
    if (outcome.result == PublishResult::Published) {
        OnPublishedWell(outcome);
        return;
    }
    EndBusy();
    // Every caption is the program's own text and goes through the lookup; a platform failure's
    // message is the platform's and is shown as it is.
    bool translate = outcome.result != PublishResult::PlatformFailed;
    std::string message = Translated(outcome.message, translate);
    std::string caption = Translated(outcome.caption, true);
    if (outcome.result == PublishResult::StoppedWaiting) {
        // The submitted update may still finish: the item is not empty, nothing to offer.
        MessageBox::Show(message, caption);
        return;
    }
    if (outcome.createdItem && outcome.item && outcome.item->m_valid) {
        // The item was created but its first submission failed: it is empty, and listed.
        RefreshItemList();
        m_deleter.OfferToDeleteEmpty(outcome.item, message, caption);
        return;
    }
    MessageBox::Show(message, caption);
    if (outcome.result == PublishResult::InvalidField)
        if (wxWindow* control = ControlOf(outcome.field))
            control->SetFocus();
}

// The paths used are remembered under the item's id and saved at once; the list shows the item's
// new title and its row is shown as if the user had selected it (so a new item's change note is
// enabled); the change note is cleared for the next version; a notice says what was published.
void WxWorkshopUploaderFrame::OnPublishedWell(const PublishOutcome& outcome) {
    EndBusy();
    const PublishedFileId_t id = outcome.item->m_details.m_nPublishedFileId;
    m_itemPaths[id] = m_uploadPaths;
    m_changedPaths.erase(id);
    RefreshItemList();
    SelectItemRow(*outcome.item);
    wxCommandEvent selection;
    OnItemSelected(selection);
    m_changeNoteText->Clear();
    m_uploadView.ShowPublished(this, outcome.notice, m_workshop.GetItemPageUrl(id), outcome.needsLegalAgreement);
    SaveChangedPaths({{id, m_uploadPaths}});
    if (outcome.createdItem) {
        // A reading of the list sent before the item existed must not be the last word.
        m_lastRefresh = std::chrono::steady_clock::now();
        m_workshop.RefreshAuthoredItems();
    }
}

// An update the user stopped waiting for has ended: the list is read again to show it.
void WxWorkshopUploaderFrame::OnLateFinished(SteamWorkshopItem&, int) {
    m_workshop.RefreshAuthoredItems();
}

bool WxWorkshopUploaderFrame::OnCloseQueryDuringUpload() {
    if (!IsBusy())
        return true;
    const std::string question =
        Translated("An upload is running. If you close the window now, the upload may not finish. Close anyway?", true);
    if (MessageBox::Show(question, Translated("Upload Running", true), MessageBoxButtons::YesNo) !=
        MessageBoxResult::Yes)
        return false;
    m_publisher.Cancel();
    EndBusy();
    return true;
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
        case ItemField::Tags:
            return m_tagsText;
        case ItemField::None:
            break;
    }
    return nullptr;
}
