// WxObjectPortEditorXmlHandler: lets layouts create a WxObjectPortEditor (XRC class
// "WxObjectPortEditor").
//
// Reads the node's id, "pos", "size", "style" (default 0; the toolkit's window style names are
// understood) and name, then applies the usual window settings of the node.
#pragma once

#include <wx/xrc/xmlres.h>

class WxObjectPortEditorXmlHandler : public wxXmlResourceHandler {
public:
    WxObjectPortEditorXmlHandler();

    bool CanHandle(wxXmlNode* node) override;
    wxObject* DoCreateResource() override;
};
