/*
 * Matches layout nodes of class WxRenderWindow and builds the window in two steps, then applies
 * the node's common window settings.
 */
#include "wx/WxRenderWindowXmlHandler.h"

#include "wx/WxRenderWindow.h"

WxRenderWindowXmlHandler::WxRenderWindowXmlHandler() {
    // Lets a node's style use the toolkit's window style names.
    AddWindowStyles();
}

bool WxRenderWindowXmlHandler::CanHandle(wxXmlNode* node) {
    return IsOfClass(node, "WxRenderWindow");
}

wxObject* WxRenderWindowXmlHandler::DoCreateResource() {
    XRC_MAKE_INSTANCE(window, WxRenderWindow)
    window->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle(), GetName());
    SetupWindow(window);
    return window;
}
