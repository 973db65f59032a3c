// WxAssetPathPickerCtrl: a picker for the path of an engine asset.
//
// Asset paths are relative to the working directory and use "/" (a file on another drive keeps
// its absolute path). The picker has a text field (with the wxPB_USE_TEXTCTRL style, the default)
// and a browse button that opens a file dialog in the working directory. Every change of the path made by the user,
// typed or chosen, raises m_pathChanged with the picker and the new path; SetPath raises nothing.
//
// Layouts create it through WxAssetPathPickerCtrlXmlHandler (XRC class "WxAssetPathPickerCtrl");
// it is also registered with the toolkit's run-time class information (default constructor, then
// Create).
#pragma once

#include "engine/events/Event.h"

#include <string>

#include <wx/filename.h>
#include <wx/pickerbase.h>

class WxAssetPathPickerCtrl : public wxPickerBase {
public:
    WxAssetPathPickerCtrl() = default;

    bool Create(wxWindow* parent, wxWindowID id, const std::string& path = std::string(),
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxPB_USE_TEXTCTRL, const wxString& name = "assetPathPicker");

    const std::string& GetPath() const { return m_path; }
    void SetPath(const std::string& path);

    // The path a file chosen in the dialog gets: relative to the working directory with "/"
    // separators when it is below it or beside it; otherwise (another drive or share) the chosen
    // path as the system wrote it, since it cannot be written relative.
    static std::string AssetPathOf(const wxString& chosen, const wxString& workingDirectory,
                                   wxPathFormat format = wxPATH_NATIVE);

    void UpdatePickerFromTextCtrl() override;
    void UpdateTextCtrlFromPicker() override;

    Event<void(WxAssetPathPickerCtrl*, const std::string&), CombinerLastValue<void>> m_pathChanged;

private:
    void OnBrowse(wxCommandEvent& event);
    void ChangePath(const std::string& path);

    std::string m_path;

    wxDECLARE_DYNAMIC_CLASS(WxAssetPathPickerCtrl);
};
