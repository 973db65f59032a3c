// WxFrame: a top-level window whose layout comes from an XRC resource and whose closing and
// destruction are engine events.
//
// The constructor creates the window from the named frame resource (see LoadXrcDirectory); when
// the resource is missing or broken a warning is logged and the object has no window, so lookups
// of child controls find nothing. A resource whose node holds <aui_managed>1</aui_managed> (or
// "true"; compared exactly) has its layout managed by m_auiManager.
//
// Closing: m_closeQuery asks every handler; one false vetoes the close (the window stays and
// m_closed is not raised); otherwise m_closed is raised and the toolkit goes on to destroy the
// window as usual (deferred, at the next idle pass). m_destroyed is raised first thing in the
// destructor, whether or not the window was ever closed.
//
// The toolkit owns the window: destroy it with Destroy(), never delete it while it is handling
// one of its own events.
#pragma once

#include "engine/events/Event.h"

#include <string>

#include <wx/aui/framemanager.h>
#include <wx/frame.h>

class WxFrame : public wxFrame {
public:
    explicit WxFrame(const std::string& resourceName);
    ~WxFrame() override;

    wxAuiManager m_auiManager;
    Event<bool(), CombinerAllTrue> m_closeQuery;
    Event<void(), CombinerLastValue<void>> m_closed;
    Event<void(), CombinerLastValue<void>> m_destroyed;

private:
    bool IsAuiManaged(const wxString& resourceName) const;
    void OnClose(wxCloseEvent& event);

    wxDECLARE_EVENT_TABLE();
};
