// UploaderWindowControls: the uploader window's controls, found by their XRC names, so tests and
// benchmarks drive the window as a user does, through its controls.
#pragma once

#include <string>

#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/filepicker.h>
#include <wx/hyperlink.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

struct UploaderWindowControls {
    UploaderWindowControls() = default;
    // Every control is null when the window has no control of that name and class.
    explicit UploaderWindowControls(wxWindow* frame);

    // The item list's rows, as its model gives them to the view.
    unsigned ListRowCount() const;
    // The selected row; wxNOT_FOUND when none.
    int SelectedListRow() const;
    // The markup of row n.
    std::string ListRowMarkup(int row) const;
    // The text row n shows: its markup without tags, its entities decoded.
    std::string ListRowText(int row) const;
    // Selects row n as the user does: the list raises its selection event.
    void SelectListRow(int row) const;

    wxDataViewCtrl* m_workshopItemList = nullptr;
    wxHyperlinkCtrl* m_steamWorkshopLink = nullptr;
    wxTextCtrl* m_titleText = nullptr;
    wxTextCtrl* m_descriptionText = nullptr;
    wxRadioBox* m_visibilityRadioBox = nullptr;
    wxFilePickerCtrl* m_mapFilePath = nullptr;
    wxFilePickerCtrl* m_previewImageFilePath = nullptr;
    wxTextCtrl* m_changeNoteText = nullptr;
    wxButton* m_uploadButton = nullptr;

private:
    wxDataViewVirtualListModel& ListModel() const;
};
