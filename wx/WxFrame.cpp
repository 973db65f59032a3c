#include "wx/WxFrame.h"

#include "engine/base/Log.h"

#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

wxBEGIN_EVENT_TABLE(WxFrame, wxFrame) EVT_CLOSE(WxFrame::OnClose) wxEND_EVENT_TABLE()

    WxFrame::WxFrame(const std::string& resourceName) {
    const wxString name = wxString::FromUTF8(resourceName);
    if (!wxXmlResource::Get()->LoadFrame(this, nullptr, name)) {
        LogWarning("Error loading wxWidgets XRC resource '%s'\n", resourceName);
        return;
    }
    if (IsAuiManaged(name)) {
        m_auiManager.SetManagedWindow(this);
    }
}

WxFrame::~WxFrame() {
    m_destroyed.Raise();
}

bool WxFrame::IsAuiManaged(const wxString& resourceName) const {
    const wxXmlNode* node = wxXmlResource::Get()->GetResourceNode(resourceName);
    if (node == nullptr) {
        return false;
    }
    for (const wxXmlNode* child = node->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == "aui_managed") {
            const wxString text = child->GetNodeContent();
            return text == "1" || text == "true";
        }
    }
    return false;
}

void WxFrame::OnClose(wxCloseEvent& event) {
    if (!m_closeQuery.Raise()) {
        // Reported by the toolkit's own assertion when the close cannot be vetoed; the window
        // stays either way, because the event is not passed on to the default handling.
        event.Veto();
        return;
    }
    event.Skip();
    m_closed.Raise();
}
