// WxObjectPortEditor: an editor for the ports (reflected properties) of an engine object.
//
// One row per port, label and editor, in a two-column grid with gaps of 2 pixels; it starts
// empty. A change made through the editor is announced by m_portChanged with the port. The
// keyboard moves between its editors as in a dialog. Layouts create it through
// WxObjectPortEditorXmlHandler (XRC class "WxObjectPortEditor"); like the toolkit's own windows
// it is made in two steps, the default constructor and then Create.
#pragma once

#include "engine/events/Event.h"
#include "engine/events/EventReceiver.h"

#include <wx/containr.h>
#include <wx/window.h>

class Port;

class WxObjectPortEditor : public wxNavigationEnabled<wxWindow>, public EventReceiver {
public:
    WxObjectPortEditor() = default;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                const wxString& name);

    Event<void(const Port&), CombinerLastValue<void>> m_portChanged;

private:
    wxDECLARE_DYNAMIC_CLASS(WxObjectPortEditor);
};
