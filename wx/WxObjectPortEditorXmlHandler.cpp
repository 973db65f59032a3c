/*
 * Lets XRC layouts build the port editor from a node's id, position, size, style and name.
 */
#include "wx/WxObjectPortEditorXmlHandler.h"

#include "wx/WxObjectPortEditor.h"

WxObjectPortEditorXmlHandler::WxObjectPortEditorXmlHandler() {
    AddWindowStyles();
}

bool WxObjectPortEditorXmlHandler::CanHandle(wxXmlNode* node) {
    return IsOfClass(node, "WxObjectPortEditor");
}

wxObject* WxObjectPortEditorXmlHandler::DoCreateResource() {
    // GetStyle with no arguments reads "style" and falls back to 0.
    XRC_MAKE_INSTANCE(editor, WxObjectPortEditor)
    editor->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle(), GetName());
    SetupWindow(editor);
    return editor;
}
