/*
 * Lets XRC layouts build the asset path picker: it registers the picker's style names, claims
 * nodes of its class, and creates and sets up the control from the node's values.
 */
#include "wx/WxAssetPathPickerCtrlXmlHandler.h"

#include "wx/WxAssetPathPickerCtrl.h"

WxAssetPathPickerCtrlXmlHandler::WxAssetPathPickerCtrlXmlHandler() {
    // Registering the two picker style names lets a node's style flags use them by name.
    XRC_ADD_STYLE(wxPB_USE_TEXTCTRL);
    XRC_ADD_STYLE(wxPB_SMALL);
    AddWindowStyles();
}

bool WxAssetPathPickerCtrlXmlHandler::CanHandle(wxXmlNode* node) {
    return IsOfClass(node, "WxAssetPathPickerCtrl");
}

wxObject* WxAssetPathPickerCtrlXmlHandler::DoCreateResource() {
    // The node's "value" is read untranslated, since it is a path.
    XRC_MAKE_INSTANCE(picker, WxAssetPathPickerCtrl)
    picker->Create(m_parentAsWindow, GetID(), GetText("value", false).utf8_string(), GetPosition(), GetSize(),
                   GetStyle("style", wxPB_USE_TEXTCTRL), GetName());
    SetupWindow(picker);
    return picker;
}
