// WxWorkshopUploaderFrame: the uploader's window.
//
// Lists the Workshop items the signed-in user has published for this game under a first row
// "Create New", shows the selected item's title, description, visibility and the local map and
// preview paths remembered for it, links to the item's (or the user's) Workshop page, and
// publishes the fields through an ItemPublisher when the upload button is pressed. While a
// publication runs every window is disabled behind a busy message; its outcome ends the busy
// state, and a failure is shown in a message box.
//
// The window reaches the Workshop only through the SteamWorkshop it is given. The toolkit owns
// the window and its controls; the control pointers below do not own them. Tests reach the
// window through its controls, found by their XRC names.
#pragma once

#include "engine/events/EventReceiver.h"
#include "uploader/ItemPaths.h"
#include "uploader/ItemPublisher.h"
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

class SteamWorkshop;
class SteamWorkshopItem;

class WxWorkshopUploaderFrame : public WxFrame, public EventReceiver {
public:
    explicit WxWorkshopUploaderFrame(SteamWorkshop& workshop);
    ~WxWorkshopUploaderFrame() override;

    // False when the layout did not provide the item list: the window cannot work then.
    bool IsLoaded() const { return m_workshopItemList != nullptr; }
    // True while a publication runs (the windows are disabled behind the busy message).
    bool IsBusy() const { return m_busyInfo != nullptr; }

    // Rebuilds the list from the authored items, keeping the selected row while it still
    // denotes an item row, else selecting "Create New". Raises no selection event.
    void RefreshItemList();

private:
    void LookUpControls();
    void BindControls();
    void OnClosedSaveData();

    void OnItemSelected(wxCommandEvent& event);
    void ShowNewItem();
    void ShowItem(const SteamWorkshopItem& item);
    void ShowVisibility(int visibility);
    int GetSelectedVisibility() const;
    void OnPathChanged(wxCommandEvent& event);

    void OnUploadClicked(wxCommandEvent& event);
    ItemFields ReadFields() const;
    void BeginBusy();
    void EndBusy();
    void OnPublished(const PublishOutcome& outcome);
    void SelectItemRow(const SteamWorkshopItem& item);
    wxWindow* ControlOf(ItemField field) const;

    SteamWorkshop& m_workshop;
    ItemPublisher m_publisher;

    wxListBox* m_workshopItemList = nullptr;
    wxHyperlinkCtrl* m_steamWorkshopLink = nullptr;
    wxTextCtrl* m_titleText = nullptr;
    wxTextCtrl* m_descriptionText = nullptr;
    wxRadioBox* m_visibilityRadioBox = nullptr;
    wxFilePickerCtrl* m_mapFilePath = nullptr;
    wxFilePickerCtrl* m_previewImageFilePath = nullptr;
    wxTextCtrl* m_changeNoteText = nullptr;
    wxButton* m_uploadButton = nullptr;

    ItemPathsMap m_itemPaths;
    std::unique_ptr<wxBusyInfo> m_busyInfo;
    std::unique_ptr<wxWindowDisabler> m_windowDisabler;
    // The platform value shown by the radio box's extra last choice, which is visible only while
    // an item with a visibility outside the ordinary three (such as unlisted) is shown.
    int m_extraVisibility = -1;
};
