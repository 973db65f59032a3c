/*
 * Lets XRC layouts build the widget order list from a node's id, translated label, position, size
 * and name.
 */
#include "wx/WxGuiWidgetOrderListXmlHandler.h"

#include "wx/WxGuiWidgetOrderList.h"

WxGuiWidgetOrderListXmlHandler::WxGuiWidgetOrderListXmlHandler() {
    AddWindowStyles();
}

bool WxGuiWidgetOrderListXmlHandler::CanHandle(wxXmlNode* node) {
    return IsOfClass(node, "WxGuiWidgetOrderList");
}

wxObject* WxGuiWidgetOrderListXmlHandler::DoCreateResource() {
    // Create takes no style, so the node's style flags are not passed on.
    XRC_MAKE_INSTANCE(list, WxGuiWidgetOrderList)
    list->Create(m_parentAsWindow, GetID(), GetText("label"), GetPosition(), GetSize(), GetName());
    SetupWindow(list);
    return list;
}
