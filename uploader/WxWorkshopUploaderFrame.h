// WxWorkshopUploaderFrame: the uploader's window.
//
// Lists the Workshop items the signed-in user has published for this game under a first row
// "Create New", shows the selected item's title, description, visibility and the local map and
// preview paths remembered for it, links to the item's (or the user's) Workshop page, and
// uploads: it checks the fields, creates the item first when it is new, copies the map alone into
// the item's upload folder and submits it with the texts, visibility, preview and a change note.
// While an upload runs every window is disabled behind a busy message; the platform's answers
// arrive as SteamWorkshopItem events inside later engine ticks. Failures are message boxes.
//
// The toolkit owns the window and its controls; the control pointers below do not own them.
#pragma once

#include "engine/events/EventReceiver.h"
#include "uploader/ItemPaths.h"
#include "wx/WxFrame.h"

#include <memory>
#include <string>

#include <wx/busyinfo.h>
#include <wx/button.h>
#include <wx/filepicker.h>
#include <wx/hyperlink.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

class SteamWorkshopItem;
struct WorkshopItemUpdate;

class WxWorkshopUploaderFrame : public WxFrame, public EventReceiver {
public:
    WxWorkshopUploaderFrame();
    ~WxWorkshopUploaderFrame() override;

    // Rebuilds the list from the authored items, keeping the selected row while it still
    // denotes an item row, else selecting "Create New". Raises no selection event.
    void RefreshItemList();
    void OnItemSelected(wxCommandEvent& event);
    void ShowItem(const SteamWorkshopItem& item);
    void OnPathChanged(wxCommandEvent& event);

    std::string GetMyWorkshopFilesUrl() const;
    std::string GetItemPageUrl(const SteamWorkshopItem& item) const;

    void OnUploadClicked(wxCommandEvent& event);
    void BeginBusy();
    void EndBusy();
    bool IsBusy() const { return m_busyInfo != nullptr; }
    bool ValidateFields();
    void UpdateExistingItem(SteamWorkshopItem& item);
    void SubmitItem(SteamWorkshopItem& item);
    // The folder holding exactly the copied map, or the empty string when the copy failed.
    std::string CopyMapToUploadFolder(const SteamWorkshopItem& item);
    WorkshopItemUpdate MakeItemUpdate(const std::string& uploadFolder) const;

    void OnNewItemCreated(SteamWorkshopItem& item, int result);
    void OnNewItemUpdated(SteamWorkshopItem& item, int result);
    void OnNewItemDetailsReceived(SteamWorkshopItem& item, int ignored);
    void OnItemUpdated(SteamWorkshopItem& item, int result);
    void OnItemDetailsReceived(SteamWorkshopItem& item, int ignored);
    void ShowSteamError(int result, const std::string& caption, const std::string& message);

    wxListBox* m_workshopItemList = nullptr;
    wxHyperlinkCtrl* m_steamWorkshopLink = nullptr;
    wxTextCtrl* m_titleText = nullptr;
    wxTextCtrl* m_descriptionText = nullptr;
    wxRadioBox* m_visibilityRadioBox = nullptr;
    wxFilePickerCtrl* m_mapFilePath = nullptr;
    wxFilePickerCtrl* m_previewImageFilePath = nullptr;
    wxTextCtrl* m_changeNoteText = nullptr;
    wxButton* m_uploadButton = nullptr;

private:
    void OnClosedSaveData();
    void LookUpControls();
    void BindControls();
    void ShowVisibility(int visibility);
    int GetSelectedVisibility() const;
    void ShowVerificationError(const wxString& message, wxWindow* focus);

    ItemPathsMap m_itemPaths;
    std::unique_ptr<wxBusyInfo> m_busyInfo;
    std::unique_ptr<wxWindowDisabler> m_windowDisabler;
    // The platform value shown by the radio box's extra last choice, which is visible only while
    // an item with a visibility outside the ordinary three (such as unlisted) is shown.
    int m_extraVisibility = -1;
};
