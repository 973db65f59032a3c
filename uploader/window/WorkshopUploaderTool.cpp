/*
 * Creates the uploader window through a factory and follows its closed and destroyed events until
 * the tool queues itself for deletion. Update drives the upload while the window pointer is set.
 */
#include "uploader/window/WorkshopUploaderTool.h"

#include "uploader/window/WxWorkshopUploaderFrame.h"
#include "wx/EditorToolRegistry.h"
#include "wx/WxFrame.h"

WxFrame* CreateWorkshopUploaderFrame(SteamWorkshop& workshop, WxWorkshopUploaderFrame*& uploaderFrame) {
    uploaderFrame = new WxWorkshopUploaderFrame(workshop);
    return uploaderFrame;
}

WorkshopUploaderTool::WorkshopUploaderTool(SteamWorkshop& workshop, FrameFactory createFrame) {
    // The factory may return null; the tool then connects no events and Update does nothing.
    m_frame = createFrame(workshop, m_uploaderFrame);
    if (m_frame != nullptr) {
        m_frame->m_closed.Connect(this, MakeDelegate<&WorkshopUploaderTool::OnFrameClosed>(this));
        m_frame->m_destroyed.Connect(this, MakeDelegate<&WorkshopUploaderTool::OnFrameDestroyed>(this));
    }
}

void WorkshopUploaderTool::Update() {
    if (m_frame != nullptr && m_uploaderFrame != nullptr)
        m_uploaderFrame->UpdateUpload();
}

void WorkshopUploaderTool::OnFrameClosed() {
    // The frame is cleared after Destroy, so a destroyed event that follows finds m_frame null and
    // does not queue the tool again.
    m_frame->Destroy();
    m_frame = nullptr;
    GetEditorToolRegistry()->QueueDeletion(this);
}

void WorkshopUploaderTool::OnFrameDestroyed() {
    // Queues the tool only when the window was destroyed without OnFrameClosed having run first.
    if (m_frame != nullptr) {
        m_frame = nullptr;
        GetEditorToolRegistry()->QueueDeletion(this);
    }
}
