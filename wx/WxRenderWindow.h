// WxRenderWindow: a window that an engine tool draws into itself.
//
// The toolkit never paints or erases its background; whenever the window needs drawing it raises
// m_render, and the tool connected to it draws the window's whole client area. Layouts create it
// through WxRenderWindowXmlHandler (XRC class "WxRenderWindow"); like the toolkit's own windows
// it is made in two steps, the default constructor and then Create.
#pragma once

#include "engine/events/Event.h"
#include "engine/events/EventReceiver.h"

#include <wx/window.h>

class WxRenderWindow : public wxWindow, public EventReceiver {
public:
    WxRenderWindow();

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                const wxString& name);

    // Raised while the window is being painted.
    Event<void()> m_render;

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_DYNAMIC_CLASS(WxRenderWindow);
};
