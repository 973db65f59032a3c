/*
 * Creates the uploader frame and ties the tool's lifetime to it: the first of the close and
 * destroy events to arrive clears the frame pointer and queues the tool for deletion at the next
 * tick.
 */
#include "wx/WorkshopUploaderTool.h"

#include "wx/EditorToolRegistry.h"
#include "wx/WxFrame.h"

WorkshopUploaderTool::WorkshopUploaderTool()
{
    m_frame = CreateWorkshopUploaderFrame(m_uploaderFrame);
    if (m_frame != nullptr)
    {
        m_frame->m_closed.Connect(this, MakeDelegate<&WorkshopUploaderTool::OnFrameClosed>(this));
        m_frame->m_destroyed.Connect(this, MakeDelegate<&WorkshopUploaderTool::OnFrameDestroyed>(this));
    }
}

void WorkshopUploaderTool::OnFrameClosed()
{
    m_frame->Destroy();
    // Cleared before queuing, so the destroyed event raised later from the frame's destructor
    // finds null and does not queue the tool again.
    m_frame = nullptr;
    GetEditorToolRegistry()->QueueDeletion(this);
}

void WorkshopUploaderTool::OnFrameDestroyed()
{
    if (m_frame != nullptr)
    {
        m_frame = nullptr;
        GetEditorToolRegistry()->QueueDeletion(this);
    }
}
