// WxRenderWindowXmlHandler: lets layouts create a WxRenderWindow (XRC class "WxRenderWindow").
//
// Reads the node's id, "pos", "size", "style" (default 0; the toolkit's window style names are
// understood) and name, then applies the usual window settings of the node (font, colours,
// enabled and hidden state, tool tip and the like).
#pragma once

#include <wx/xrc/xmlres.h>

class WxRenderWindowXmlHandler : public wxXmlResourceHandler {
public:
    WxRenderWindowXmlHandler();

    bool CanHandle(wxXmlNode* node) override;
    wxObject* DoCreateResource() override;
};
