// WxGuiWidgetOrderListXmlHandler: lets layouts create a WxGuiWidgetOrderList (XRC class
// "WxGuiWidgetOrderList").
//
// Reads the node's id, "label" (translated), "pos", "size" and name, then applies the usual
// window settings of the node. The panel always has style 0, whatever the node's "style" says.
#pragma once

#include <wx/xrc/xmlres.h>

class WxGuiWidgetOrderListXmlHandler : public wxXmlResourceHandler {
public:
    WxGuiWidgetOrderListXmlHandler();

    bool CanHandle(wxXmlNode* node) override;
    wxObject* DoCreateResource() override;
};
