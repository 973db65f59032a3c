#include "uploader/WxWorkshopUploaderFrame.h"

#include "engine/base/Log.h"
#include "engine/steam/FormatSteamError.h"
#include "engine/steam/OnlineServiceSteam.h"
#include "engine/steam/SteamWorkshop.h"
#include "engine/steam/SteamWorkshopItem.h"
#include "engine/steam/WorkshopItemUpdate.h"
#include "platform/os/FileAttributes.h"
#include "platform/os/FileSize.h"
#include "platform/os/MessageBox.h"
#include "platform/steam/steam_api.h"
#include "uploader/UploadFolder.h"
#include "uploader/UploaderData.h"
#include "wx/ProgramIcon.h"

#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/xrc/xmlres.h>

namespace {
const char* const kCommunityHost = "steamcommunity.com";
const int kOrdinaryVisibilityCount = 3;
const uint64_t kMaxPreviewBytes = 1024 * 1024;

std::string ToEngineText(const wxString& text) {
    return std::string(text.utf8_str());
}

wxString ToToolkitText(const std::string& text) {
    return wxString::FromUTF8(text.c_str());
}

SteamWorkshop& Workshop() {
    return g_onlineServiceSteam->GetWorkshop();
}

// The authored items as they are now; the rows of the list map onto this copy.
std::vector<std::shared_ptr<SteamWorkshopItem>> CopyAuthoredItems() {
    return Workshop().m_authoredItems;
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
}  // namespace

WxWorkshopUploaderFrame::WxWorkshopUploaderFrame() : WxFrame("BrixWorkshopUploader") {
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
    Workshop().m_authoredItemsChanged.Connect(this, MakeDelegate<&WxWorkshopUploaderFrame::RefreshItemList>(this));
    wxCommandEvent noSelection;
    OnItemSelected(noSelection);
    Show();
}

WxWorkshopUploaderFrame::~WxWorkshopUploaderFrame() {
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

void WxWorkshopUploaderFrame::RefreshItemList() {
    if (!m_workshopItemList)
        return;
    int remembered = m_workshopItemList->GetSelection();
    m_workshopItemList->Clear();
    m_workshopItemList->Append(_("Create New"));
    auto items = CopyAuthoredItems();
    for (const auto& item : items) {
        const SteamUGCDetails_t& details = item->m_details;
        std::string label = "(" + std::to_string(details.m_nPublishedFileId) + ") " + details.m_rgchTitle;
        m_workshopItemList->Append(ToToolkitText(label));
    }
    bool denotesItem = static_cast<unsigned>(remembered - 1) < items.size();
    m_workshopItemList->SetSelection(denotesItem ? remembered : 0);
}

void WxWorkshopUploaderFrame::OnItemSelected(wxCommandEvent&) {
    int row = m_workshopItemList->GetSelection();
    if (m_changeNoteText)
        m_changeNoteText->Enable(row != 0);
    if (row != 0) {
        if (auto item = ItemOfRow(CopyAuthoredItems(), row))
            ShowItem(*item);
        return;
    }
    m_titleText->Clear();
    m_descriptionText->Clear();
    ShowVisibility(0);
    m_mapFilePath->SetPath(wxEmptyString);
    m_previewImageFilePath->SetPath(wxEmptyString);
    m_changeNoteText->Clear();
    m_steamWorkshopLink->SetURL(ToToolkitText(GetMyWorkshopFilesUrl()));
}

void WxWorkshopUploaderFrame::ShowItem(const SteamWorkshopItem& item) {
    const SteamUGCDetails_t& details = item.m_details;
    m_titleText->ChangeValue(ToToolkitText(details.m_rgchTitle));
    m_descriptionText->ChangeValue(ToToolkitText(details.m_rgchDescription));
    ShowVisibility(details.m_eVisibility);
    const ItemPaths& paths = m_itemPaths[details.m_nPublishedFileId];
    m_mapFilePath->SetPath(ToToolkitText(paths.mapFilePath));
    m_previewImageFilePath->SetPath(ToToolkitText(paths.previewImageFilePath));
    m_steamWorkshopLink->SetURL(ToToolkitText(GetItemPageUrl(item)));
}

// Shows an ordinary visibility as its own choice, and any other platform value (such as
// unlisted) as the extra last choice, so the box never gets an index it does not have and an
// update sends the value back unchanged unless the user picks another.
void WxWorkshopUploaderFrame::ShowVisibility(int visibility) {
    if (!m_visibilityRadioBox)
        return;
    int extraChoice = static_cast<int>(m_visibilityRadioBox->GetCount()) - 1;
    bool ordinary = visibility >= 0 && visibility < kOrdinaryVisibilityCount;
    if (extraChoice >= kOrdinaryVisibilityCount) {
        m_extraVisibility = ordinary ? -1 : visibility;
        if (!ordinary)
            m_visibilityRadioBox->SetString(extraChoice, visibility == k_ERemoteStoragePublishedFileVisibilityUnlisted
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
    return selection >= kOrdinaryVisibilityCount ? m_extraVisibility : selection;
}

void WxWorkshopUploaderFrame::OnPathChanged(wxCommandEvent&) {
    auto item = ItemOfRow(CopyAuthoredItems(), m_workshopItemList->GetSelection());
    if (!item)
        return;
    ItemPaths& paths = m_itemPaths[item->m_details.m_nPublishedFileId];
    paths.mapFilePath = ToEngineText(PathOf(m_mapFilePath));
    paths.previewImageFilePath = ToEngineText(PathOf(m_previewImageFilePath));
}

std::string WxWorkshopUploaderFrame::GetMyWorkshopFilesUrl() const {
    return std::string("http://") + kCommunityHost + "/profiles/" +
           std::to_string(SteamUser()->GetSteamID().ConvertToUint64()) +
           "/myworkshopfiles/?appid=" + std::to_string(SteamUtils()->GetAppID());
}

std::string WxWorkshopUploaderFrame::GetItemPageUrl(const SteamWorkshopItem& item) const {
    return std::string("http://") + kCommunityHost +
           "/sharedfiles/filedetails/?id=" + std::to_string(item.m_details.m_nPublishedFileId);
}

void WxWorkshopUploaderFrame::OnClosedSaveData() {
    SaveUploaderData(m_itemPaths);
}

void WxWorkshopUploaderFrame::BeginBusy() {
    m_busyInfo.reset();
    m_busyInfo = std::make_unique<wxBusyInfo>(_("Working..."));
    m_windowDisabler.reset();
    m_windowDisabler = std::make_unique<wxWindowDisabler>();
}

void WxWorkshopUploaderFrame::EndBusy() {
    m_busyInfo.reset();
    m_windowDisabler.reset();
}

void WxWorkshopUploaderFrame::OnUploadClicked(wxCommandEvent&) {
    BeginBusy();
    int row = m_workshopItemList->GetSelection();
    if (row == 0) {
        if (!ValidateFields())
            return;
        std::shared_ptr<SteamWorkshopItem> item = Workshop().CreateItem();
        item->m_itemCreated.Connect(this, MakeDelegate<&WxWorkshopUploaderFrame::OnNewItemCreated>(this));
        return;
    }
    std::shared_ptr<SteamWorkshopItem> item = ItemOfRow(CopyAuthoredItems(), row);
    if (!item) {
        EndBusy();
        return;
    }
    if (!item->m_valid) {
        // An item whose creation failed has no Workshop id: the platform would never answer.
        EndBusy();
        MessageBox::Show(ToEngineText(_("This item was never created on the Workshop, so it cannot be updated. "
                                        "Select \"Create New\" to publish the map again.")),
                         ToEngineText(_("Update Error")));
        return;
    }
    UpdateExistingItem(*item);
}

void WxWorkshopUploaderFrame::UpdateExistingItem(SteamWorkshopItem& item) {
    if (!ValidateFields())
        return;
    SubmitItem(item);
    item.m_itemUpdated.Connect(this, MakeDelegate<&WxWorkshopUploaderFrame::OnItemUpdated>(this));
}

bool WxWorkshopUploaderFrame::ValidateFields() {
    std::string mapPath = ToEngineText(PathOf(m_mapFilePath));
    std::string previewPath = ToEngineText(PathOf(m_previewImageFilePath));
    if (m_titleText->GetValue().empty())
        ShowVerificationError(_("Please enter a title for the workshop item."), m_titleText);
    else if (m_descriptionText->GetValue().empty())
        ShowVerificationError(_("Please enter a description for the workshop item."), m_descriptionText);
    else if (m_changeNoteText->IsThisEnabled() && m_changeNoteText->GetValue().empty())
        ShowVerificationError(_("Please enter a change note for the workshop item."), m_changeNoteText);
    else if (mapPath.empty() || !FileAttributes::Exists(mapPath))
        ShowVerificationError(_("Please provide a valid map file for the workshop item."), m_mapFilePath);
    else if (previewPath.empty() || !FileAttributes::Exists(previewPath))
        ShowVerificationError(_("Please provide a valid preview image file with a size that is 1 MB or under "
                                "for the workshop item."),
                              m_previewImageFilePath);
    else if (FileSize::Of(previewPath).value_or(0) > kMaxPreviewBytes)
        ShowVerificationError(_("Preview image can't be larger than 1 MB."), nullptr);
    else
        return true;
    return false;
}

void WxWorkshopUploaderFrame::ShowVerificationError(const wxString& message, wxWindow* focus) {
    EndBusy();
    MessageBox::Show(ToEngineText(message), ToEngineText(_("Verification Error")));
    if (focus)
        focus->SetFocus();
}

void WxWorkshopUploaderFrame::SubmitItem(SteamWorkshopItem& item) {
    std::string changeNote =
        m_changeNoteText->IsThisEnabled() ? ToEngineText(m_changeNoteText->GetValue()) : "Initial creation update.";
    std::string folder = CopyMapToUploadFolder(item);
    if (!folder.empty()) {
        item.SubmitUpdate(MakeItemUpdate(folder), changeNote);
        return;
    }
    EndBusy();
    MessageBox::Show(ToEngineText(_("Error copying map file to temp directory for upload.")), "Message");
}

std::string WxWorkshopUploaderFrame::CopyMapToUploadFolder(const SteamWorkshopItem& item) {
    return UploadFolder::PrepareWithMap(item.m_details.m_nPublishedFileId, ToEngineText(PathOf(m_mapFilePath)));
}

WorkshopItemUpdate WxWorkshopUploaderFrame::MakeItemUpdate(const std::string& uploadFolder) const {
    WorkshopItemUpdate update;
    update.title = ToEngineText(m_titleText->GetValue());
    update.description = ToEngineText(m_descriptionText->GetValue());
    update.visibility = GetSelectedVisibility();
    update.contentFolder = uploadFolder;
    update.previewFile = ToEngineText(PathOf(m_previewImageFilePath));
    return update;
}

void WxWorkshopUploaderFrame::OnNewItemCreated(SteamWorkshopItem& item, int result) {
    if (result != k_EResultOK) {
        EndBusy();
        ShowSteamError(result, "Creation Error", "Failed to create item.");
        return;
    }
    SubmitItem(item);
    item.m_itemUpdated.Connect(this, MakeDelegate<&WxWorkshopUploaderFrame::OnNewItemUpdated>(this));
}

void WxWorkshopUploaderFrame::OnNewItemUpdated(SteamWorkshopItem& item, int result) {
    item.m_itemUpdated.Disconnect(this, MakeDelegate<&WxWorkshopUploaderFrame::OnNewItemUpdated>(this));
    if (result != k_EResultOK) {
        EndBusy();
        ShowSteamError(result, "Creation Error", "Failed to update item after creation.");
        return;
    }
    item.m_detailsReceived.Connect(this, MakeDelegate<&WxWorkshopUploaderFrame::OnNewItemDetailsReceived>(this));
}

void WxWorkshopUploaderFrame::OnNewItemDetailsReceived(SteamWorkshopItem& item, int) {
    item.m_detailsReceived.Disconnect(this, MakeDelegate<&WxWorkshopUploaderFrame::OnNewItemDetailsReceived>(this));
    RefreshItemList();
    auto items = CopyAuthoredItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == &item) {
            m_workshopItemList->SetSelection(static_cast<int>(i) + 1);
            break;
        }
    EndBusy();
}

void WxWorkshopUploaderFrame::OnItemUpdated(SteamWorkshopItem& item, int result) {
    item.m_itemUpdated.Disconnect(this, MakeDelegate<&WxWorkshopUploaderFrame::OnItemUpdated>(this));
    if (result != k_EResultOK) {
        EndBusy();
        ShowSteamError(result, "Update Error", "Failed to update item.");
        return;
    }
    item.m_detailsReceived.Connect(this, MakeDelegate<&WxWorkshopUploaderFrame::OnItemDetailsReceived>(this));
}

void WxWorkshopUploaderFrame::OnItemDetailsReceived(SteamWorkshopItem& item, int) {
    item.m_detailsReceived.Disconnect(this, MakeDelegate<&WxWorkshopUploaderFrame::OnItemDetailsReceived>(this));
    EndBusy();
}

void WxWorkshopUploaderFrame::ShowSteamError(int result, const std::string& caption, const std::string& message) {
    MessageBox::Show(FormatSteamError(message, result), caption);
}
