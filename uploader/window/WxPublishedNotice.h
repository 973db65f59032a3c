// WxPublishedNotice: tells the user that an upload succeeded, without stopping them.
//
// A small non-modal window over the uploader window: "Published <title>" with a link to the
// item's page and, when the platform answered that the user has not accepted the Workshop legal
// agreement yet, a note that the item stays hidden from others until they do, with a link to the
// agreement. "OK" or its close box closes it. Controls carry names, so tests find them.
#pragma once

#include <string>

#include <wx/frame.h>

class WxPublishedNotice : public wxFrame {
public:
    static constexpr const char* kLegalAgreementUrl = "https://steamcommunity.com/sharedfiles/workshoplegalagreement";

    WxPublishedNotice(wxWindow* parent, const std::string& notice, const std::string& itemPageUrl,
                      bool needsLegalAgreement);
};
