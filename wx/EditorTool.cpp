/*
 * Each tool is in the registry from construction to destruction; SetFocus focuses its frame and
 * then its window, whichever are set, while HasFocus asks only the frame when there is one.
 */
#include "wx/EditorTool.h"

#include "wx/EditorToolRegistry.h"
#include "wx/WxFrame.h"

EditorTool::EditorTool() {
    GetEditorToolRegistry()->AddTool(this);
}

EditorTool::~EditorTool() {
    GetEditorToolRegistry()->RemoveTool(this);
}

void EditorTool::SetFocus() {
    if (m_frame != nullptr) {
        m_frame->SetFocus();
    }
    if (m_window != nullptr) {
        m_window->SetFocus();
    }
}

bool EditorTool::HasFocus() const {
    if (m_frame != nullptr) {
        return m_frame->HasFocus();
    }
    return m_window != nullptr && m_window->HasFocus();
}

void EditorTool::Update() {}
