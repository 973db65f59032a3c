// WxAssetPathPickerCtrlXmlHandler: lets layouts create a WxAssetPathPickerCtrl (XRC class
// "WxAssetPathPickerCtrl").
//
// Reads the node's id, "value" (the initial asset path), "pos", "size", "style" (default
// wxPB_USE_TEXTCTRL; the toolkit's window style names are understood) and name, then applies the
// usual window settings of the node. No standard handler creates a picker of this base class, so
// the toolkit's "subclass" attribute cannot stand in for this handler.
#pragma once

#include <wx/xrc/xmlres.h>

class WxAssetPathPickerCtrlXmlHandler : public wxXmlResourceHandler {
public:
    WxAssetPathPickerCtrlXmlHandler();

    bool CanHandle(wxXmlNode* node) override;
    wxObject* DoCreateResource() override;
};
