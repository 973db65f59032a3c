/*
 * Finds the uploader window's controls under a given frame by their XRC resource names and keeps a
 * typed pointer to each. Tests can then read and drive the window's fields, its visibility choice,
 * its file pickers and its upload button.
 */
#include "tests/uploader/UploaderWindowControls.h"

#include <wx/xrc/xmlres.h>

namespace {
template <class Control>
Control* Find(wxWindow* frame, const char* name) {
    // A name with no window under the frame, or a window of another class, leaves a null pointer,
    // because dynamic_cast of a null or mismatched pointer yields null.
    return dynamic_cast<Control*>(frame->FindWindow(XRCID(name)));
}
}  // namespace

UploaderWindowControls::UploaderWindowControls(wxWindow* frame)
    : m_workshopItemList(Find<wxListBox>(frame, "workshopItemList")),
      m_steamWorkshopLink(Find<wxHyperlinkCtrl>(frame, "steamWorkshopLink")),
      m_titleText(Find<wxTextCtrl>(frame, "titleText")),
      m_descriptionText(Find<wxTextCtrl>(frame, "descriptionText")),
      m_visibilityRadioBox(Find<wxRadioBox>(frame, "visibilityRadioBox")),
      m_mapFilePath(Find<wxFilePickerCtrl>(frame, "mapFilePath")),
      m_previewImageFilePath(Find<wxFilePickerCtrl>(frame, "previewImageFilePath")),
      m_changeNoteText(Find<wxTextCtrl>(frame, "changeNoteText")),
      m_uploadButton(Find<wxButton>(frame, "uploadButton")) {}
