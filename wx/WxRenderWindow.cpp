#include "wx/WxRenderWindow.h"

#include <wx/dcclient.h>

wxIMPLEMENT_DYNAMIC_CLASS(WxRenderWindow, wxWindow);

WxRenderWindow::WxRenderWindow() {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &WxRenderWindow::OnPaint, this);
}

bool WxRenderWindow::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                            const wxString& name) {
    return wxWindow::Create(parent, id, position, size, style, name);
}

void WxRenderWindow::OnPaint(wxPaintEvent&) {
    // The toolkit requires a paint context to exist while a paint event is handled.
    wxPaintDC context(this);
    m_render.Raise();
}
