/*
 * Prepares the toolkit application for a loop the engine drives: OnInit builds that loop and
 * registers handlers, ExitMainLoop passes exit requests to it, and WakeUpIdle and FilterEvent set
 * atomic flags that the loop takes to decide when an idle pass is due.
 */
#include "wx/WxWidgetsApp.h"

#include "platform/os/MessageBox.h"
#include "wx/ShowToolkitMessageBox.h"
#include "wx/WxAssetPathPickerCtrlXmlHandler.h"
#include "wx/WxEngineLog.h"
#include "wx/WxGuiWidgetOrderListXmlHandler.h"
#include "wx/WxObjectPortEditorXmlHandler.h"
#include "wx/WxRenderWindowXmlHandler.h"
#ifdef __WXGTK__
#include "wx/GtkIndicatorPictures.h"
#endif

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/xrc/xh_aui.h>
#include <wx/xrc/xh_richtext.h>
#include <wx/xrc/xmlres.h>

// The factory the toolkit calls at entry; it checks that the program and the toolkit library
// were built with compatible options before creating the application object.
wxIMPLEMENT_APP_NO_MAIN(WxWidgetsApp);

bool WxWidgetsApp::OnInit() {
    m_eventLoop = std::make_unique<WxWidgetsEventLoop>();

    // SetActiveTarget hands back the previous log target, which is no longer owned by the toolkit,
    // so it is deleted here.
    delete wxLog::SetActiveTarget(new WxEngineLog);
    MessageBox::SetHandler(&ShowToolkitMessageBox);

    wxXmlResource* resources = wxXmlResource::Get();
    resources->InitAllHandlers();
    resources->AddHandler(new wxRichTextCtrlXmlHandler);
    resources->AddHandler(new wxAuiXmlHandler);
    resources->AddHandler(new WxRenderWindowXmlHandler);
    resources->AddHandler(new WxObjectPortEditorXmlHandler);
    resources->AddHandler(new WxGuiWidgetOrderListXmlHandler);
    resources->AddHandler(new WxAssetPathPickerCtrlXmlHandler);

    wxImage::AddHandler(new wxPNGHandler);
#ifdef __WXGTK__
    UseIndicatorPngsOfBuiltInTheme();
#endif
    return true;
}

void WxWidgetsApp::ExitMainLoop() {
    if (m_eventLoop) {
        m_eventLoop->ScheduleExit();
    }
}

void WxWidgetsApp::WakeUpIdle() {
    // m_idleWakeUp lets the loop clear GTK's idle source before waiting; m_idleWork makes
    // ProcessIdleIfDue run a pass.
    m_idleWakeUp = true;
    m_idleWork = true;
    wxApp::WakeUpIdle();
}

int WxWidgetsApp::FilterEvent(wxEvent& event) {
    const wxEventType type = event.GetEventType();
    // Idle passes send these two event types themselves, so counting them would make each pass
    // schedule the next.
    if (type != wxEVT_IDLE && type != wxEVT_UPDATE_UI)
        m_idleWork = true;
    return wxApp::FilterEvent(event);
}

WxWidgetsApp& WxWidgetsApp::Get() {
    return wxGetApp();
}
