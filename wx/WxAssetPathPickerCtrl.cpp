/*
 * Keeps the asset path in m_path and keeps the optional text field in step with it. Typed text and
 * dialog choices go through ChangePath, which stores the path and raises m_pathChanged only when
 * it really differs. SetPath stores silently and refreshes the field.
 */
#include "wx/WxAssetPathPickerCtrl.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(WxAssetPathPickerCtrl, wxPickerBase);

bool WxAssetPathPickerCtrl::Create(wxWindow* parent, wxWindowID id, const std::string& path, const wxPoint& position,
                                   const wxSize& size, long style, const wxString& name) {
    // The path also becomes the text field's initial value.
    if (!CreateBase(parent, id, wxString::FromUTF8(path), position, size, style, wxDefaultValidator, name)) {
        return false;
    }
    m_path = path;
    m_picker = new wxButton(this, wxID_ANY, _("Browse..."), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    m_picker->Bind(wxEVT_BUTTON, &WxAssetPathPickerCtrl::OnBrowse, this);
    // The base builds the text field, when the style asks for one, and lays it out next to the
    // button.
    PostCreation();
    return true;
}

void WxAssetPathPickerCtrl::SetPath(const std::string& path) {
    m_path = path;
    UpdateTextCtrlFromPicker();
}

void WxAssetPathPickerCtrl::UpdatePickerFromTextCtrl() {
    // Called by the base as the user types; an unchanged text raises nothing.
    ChangePath(m_text->GetValue().utf8_string());
}

void WxAssetPathPickerCtrl::UpdateTextCtrlFromPicker() {
    // Without wxPB_USE_TEXTCTRL the picker has no text field.
    if (m_text != nullptr) {
        // ChangeValue sends no text event, so refreshing the field does not come back through
        // UpdatePickerFromTextCtrl.
        m_text->ChangeValue(wxString::FromUTF8(m_path));
    }
}

void WxAssetPathPickerCtrl::OnBrowse(wxCommandEvent&) {
    const wxString workingDirectory = wxFileName::GetCwd();
    wxFileDialog dialog(this, _("Choose an asset"), workingDirectory, wxString(), wxFileSelectorDefaultWildcardStr,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    ChangePath(AssetPathOf(dialog.GetPath(), workingDirectory));
    UpdateTextCtrlFromPicker();
}

std::string WxAssetPathPickerCtrl::AssetPathOf(const wxString& chosen, const wxString& workingDirectory,
                                               wxPathFormat format) {
    wxFileName name(chosen, format);
    // Fails when no relative path exists, as for a file on another drive; for example
    // C:\game\maps\a.map with working directory C:\game gives maps/a.map, while D:\a.map is
    // returned unchanged.
    if (!name.MakeRelativeTo(workingDirectory, format)) {
        return chosen.utf8_string();
    }
    return name.GetFullPath(wxPATH_UNIX).utf8_string();
}

void WxAssetPathPickerCtrl::ChangePath(const std::string& path) {
    // Choosing or typing the same path again raises no event.
    if (path == m_path) {
        return;
    }
    m_path = path;
    m_pathChanged.Raise(this, m_path);
}
