// WxWorkshopUploaderFrame: the uploader's window.
//
// Lists the Workshop items the signed-in user has published for this game under a first row
// "Create New", shows the selected item's title, description, visibility and the local map and
// preview paths remembered for it, links to the item's (or the user's) Workshop page, and
// publishes the fields through an ItemPublisher when the upload button is pressed. While a
// publication runs every window is disabled behind a busy message; its outcome ends the busy
// state, and a failure is shown in a message box (a failed first submission offers to delete the
// empty item it left). Counters under the title and description count their bytes against the
// platform's limits, a thumbnail shows the chosen preview, and the list is read again on
// "Refresh" or when the window regains the focus (at most once every few seconds); "Delete from
// Workshop..." deletes the selected item after asking (ItemDeleter). The window cannot be made
// smaller than its layout.
//
// The window reaches the Workshop only through the SteamWorkshop it is given. The toolkit owns
// the window and its controls; the control pointers below do not own them. Tests reach the
// window through its controls, found by their XRC names.
#pragma once

#include "engine/console/Cvar.h"
#include "engine/events/EventReceiver.h"
#include "uploader/publishing/ItemPaths.h"
#include "uploader/publishing/ItemPublisher.h"
#include "uploader/publishing/UploaderDataSaver.h"
#include "uploader/window/ByteCounter.h"
#include "uploader/window/ItemDeleter.h"
#include "uploader/window/PreviewThumbnail.h"
#include "uploader/window/WorkshopItemList.h"
#include "uploader/window/WxUploadView.h"
#include "wx/WxFrame.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/filepicker.h>
#include <wx/hyperlink.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

class SteamWorkshop;
class SteamWorkshopItem;

// The list is read again on regaining the focus only this long after the last reading.
extern Cvar<unsigned int> upl_refreshOnFocusSeconds;

class WxWorkshopUploaderFrame : public WxFrame, public EventReceiver {
public:
    explicit WxWorkshopUploaderFrame(SteamWorkshop& workshop);
    ~WxWorkshopUploaderFrame() override;

    // False when the layout did not provide the item list: the window cannot work then.
    bool IsLoaded() const { return m_workshopItemList != nullptr; }
    // True while a publication runs (the window is disabled behind its progress window).
    bool IsBusy() const { return m_uploadView.IsActive(); }
    // Once per engine tick: moves a running upload on and shows its progress.
    void UpdateUpload() { m_uploadView.Tick(); }

    // Rebuilds the list from the authored items, keeping the selected item while it is still
    // listed, else selecting "Create New" (and showing its empty fields).
    void RefreshItemList();

private:
    void LookUpControls();
    void BindControls();
    void OnClosedSaveData();
    void ApplyMinimumSize();

    void OnItemSelected(wxCommandEvent& event);
    void ShowNewItem();
    void ShowItem(const SteamWorkshopItem& item);
    void ShowVisibility(int visibility);
    int GetSelectedVisibility() const;
    void OnPathChanged(wxCommandEvent& event);
    void OnRefreshClicked(wxCommandEvent& event);
    void OnActivated(wxActivateEvent& event);
    void OnDeleteClicked(wxCommandEvent& event);
    std::shared_ptr<SteamWorkshopItem> SelectedItem() const;
    void UpdateCounters();

    void OnUploadClicked(wxCommandEvent& event);
    ItemFields ReadFields() const;
    void BeginBusy();
    void EndBusy();
    void OnPublished(const PublishOutcome& outcome);
    void OnPublishedWell(const PublishOutcome& outcome);
    void OnLateFinished(SteamWorkshopItem& item, int result);
    bool OnCloseQueryDuringUpload();
    void SaveChangedPaths(const ItemPathsMap& changed);
    void ShowSaveProblem(const std::optional<std::string>& problem);
    void SelectItemRow(const SteamWorkshopItem& item);
    wxWindow* ControlOf(ItemField field) const;

    SteamWorkshop& m_workshop;
    ItemPublisher m_publisher;

    std::unique_ptr<WorkshopItemList> m_workshopItemList;
    wxHyperlinkCtrl* m_steamWorkshopLink = nullptr;
    wxTextCtrl* m_titleText = nullptr;
    wxTextCtrl* m_descriptionText = nullptr;
    wxRadioBox* m_visibilityRadioBox = nullptr;
    wxFilePickerCtrl* m_mapFilePath = nullptr;
    wxFilePickerCtrl* m_previewImageFilePath = nullptr;
    wxTextCtrl* m_changeNoteText = nullptr;
    wxButton* m_uploadButton = nullptr;
    wxTextCtrl* m_tagsText = nullptr;
    wxButton* m_refreshButton = nullptr;
    wxButton* m_deleteButton = nullptr;

    ItemPathsMap m_itemPaths;
    // The entries changed by the user since they were last saved; only these are written.
    ItemPathsMap m_changedPaths;
    UploaderDataSaver m_dataSaver;
    // The paths of the running upload, remembered under the item's id when it succeeds.
    ItemPaths m_uploadPaths;
    WxUploadView m_uploadView{m_publisher};
    std::unique_ptr<ByteCounter> m_titleCounter;
    std::unique_ptr<ByteCounter> m_descriptionCounter;
    std::unique_ptr<PreviewThumbnail> m_previewThumbnail;
    ItemDeleter m_deleter;
    // The items as the list shows them, row 1 onwards.
    std::vector<std::shared_ptr<SteamWorkshopItem>> m_listedItems;
    std::chrono::steady_clock::time_point m_lastRefresh;
};
