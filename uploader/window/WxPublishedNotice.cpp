/*
 * Builds a small notice window that says an upload finished. Controls are stacked top to bottom in
 * one vertical sizer: the notice text, a link to the item's page, then the legal agreement text
 * and link when needed, and finally an OK button that closes the window. The window is then sized
 * to fit its contents and centred on its parent. Each control gets a name when it is created.
 */
#include "uploader/window/WxPublishedNotice.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
// Pixel width at which each text wraps, so long notices grow taller rather than wider.
constexpr int kTextWidth = 360;

wxStaticText* AddText(wxWindow* parent, wxSizer* sizer, const wxString& text, const char* name) {
    auto* control = new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0, name);
    // Wrapping happens before the text is added, so the sizer measures its wrapped height.
    control->Wrap(kTextWidth);
    sizer->Add(control, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
    return control;
}

void AddLink(wxWindow* parent, wxSizer* sizer, const wxString& label, const std::string& url, const char* name) {
    auto* link = new wxHyperlinkCtrl(parent, wxID_ANY, label, wxString::FromUTF8(url), wxDefaultPosition, wxDefaultSize,
                                     wxHL_DEFAULT_STYLE, name);
    // Unlike the texts, a link is not expanded, so its clickable area stays as wide as its label.
    sizer->Add(link, 0, wxLEFT | wxRIGHT | wxTOP, 12);
}
}  // namespace

WxPublishedNotice::WxPublishedNotice(wxWindow* parent, const std::string& notice, const std::string& itemPageUrl,
                                     bool needsLegalAgreement)
    : wxFrame(parent, wxID_ANY, _("Upload finished"), wxDefaultPosition, wxDefaultSize,
              wxCAPTION | wxCLOSE_BOX | wxFRAME_FLOAT_ON_PARENT | wxFRAME_TOOL_WINDOW, "publishedNotice") {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    AddText(this, sizer, wxString::FromUTF8(notice), "publishedText");
    AddLink(this, sizer, _("Open the item's page"), itemPageUrl, "publishedItemLink");
    if (needsLegalAgreement) {
        AddText(this, sizer,
                _("Steam says that you have not accepted the Workshop legal agreement yet: the item stays hidden "
                  "from other players until you accept it."),
                "legalAgreementText");
        AddLink(this, sizer, _("Read and accept the Workshop legal agreement"), kLegalAgreementUrl,
                "legalAgreementLink");
    }
    auto* ok = new wxButton(this, wxID_OK, _("OK"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            "publishedOkButton");
    // OK calls Close, so it takes the same path as the close box.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
    sizer->Add(ok, 0, wxALIGN_RIGHT | wxALL, 12);
    SetSizer(sizer);
    // Fit sizes the window to the controls added so far, with or without the legal agreement
    // lines.
    sizer->Fit(this);
    CentreOnParent();
}
