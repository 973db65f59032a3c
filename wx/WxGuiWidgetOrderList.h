// WxGuiWidgetOrderList: a panel listing the widgets of a menu screen in their drawing order.
//
// It shows its label above the list, which is built, empty, when the panel is created. Filling
// it from a screen, reordering and renaming widgets belong to the menu editor, which this program
// does not include; the events below are how the panel reports those actions to it. Layouts
// create it through WxGuiWidgetOrderListXmlHandler (XRC class "WxGuiWidgetOrderList"); like the
// toolkit's own windows it is made in two steps, the default constructor and then Create.
#pragma once

#include "engine/events/Event.h"
#include "engine/events/EventReceiver.h"

#include <string>

#include <wx/panel.h>

class Widget;
class wxListBox;

class WxGuiWidgetOrderList : public wxPanel, public EventReceiver {
public:
    WxGuiWidgetOrderList() = default;

    // The panel always has style 0.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position, const wxSize& size,
                const wxString& name);

    wxListBox* GetList() const { return m_list; }

    Event<void()> m_moveUpRequested;
    Event<void()> m_moveDownRequested;
    Event<void(Widget*)> m_widgetSelected;
    Event<void(Widget*)> m_widgetActivated;
    Event<void(Widget*, const std::string&)> m_widgetRenamed;
    Event<void()> m_orderChanged;

private:
    wxListBox* m_list = nullptr;

    wxDECLARE_DYNAMIC_CLASS(WxGuiWidgetOrderList);
};
