#include "tests/uploader/window/UploaderWindowControls.h"

#include <wx/html/htmlpars.h>
#include <wx/xrc/xmlres.h>

namespace {
template <class Control>
Control* Find(wxWindow* frame, const char* name) {
    return dynamic_cast<Control*>(frame->FindWindow(XRCID(name)));
}
}  // namespace

UploaderWindowControls::UploaderWindowControls(wxWindow* frame)
    : m_workshopItemList(Find<wxSimpleHtmlListBox>(frame, "workshopItemList")),
      m_steamWorkshopLink(Find<wxHyperlinkCtrl>(frame, "steamWorkshopLink")),
      m_titleText(Find<wxTextCtrl>(frame, "titleText")),
      m_descriptionText(Find<wxTextCtrl>(frame, "descriptionText")),
      m_visibilityRadioBox(Find<wxRadioBox>(frame, "visibilityRadioBox")),
      m_mapFilePath(Find<wxFilePickerCtrl>(frame, "mapFilePath")),
      m_previewImageFilePath(Find<wxFilePickerCtrl>(frame, "previewImageFilePath")),
      m_changeNoteText(Find<wxTextCtrl>(frame, "changeNoteText")),
      m_uploadButton(Find<wxButton>(frame, "uploadButton")) {}

std::string UploaderWindowControls::ListRowText(int row) const {
    wxString text;
    bool inTag = false;
    for (wxUniChar c : m_workshopItemList->GetString(row)) {
        if (c == '<' || c == '>')
            inTag = c == '<';
        else if (!inTag)
            text += c;
    }
    // A non-breaking space reads as a space.
    text = wxHtmlEntitiesParser().Parse(text);
    text.Replace(wxString(wxUniChar(0xA0)), " ");
    return std::string(text.utf8_str());
}
