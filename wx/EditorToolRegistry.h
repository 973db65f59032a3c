// EditorToolRegistry: every live editor tool, and the tools waiting to be deleted.
//
// Process-wide, created on first use by GetEditorToolRegistry and never destroyed. Tools add and
// remove themselves (EditorTool's constructor and destructor). Tick runs once per engine tick:
// first it deletes the tools queued for deletion, in the order they were queued, then it calls
// Update on every remaining tool in construction order. Main thread only.
#pragma once

#include <vector>

class EditorTool;

class EditorToolRegistry {
public:
    void AddTool(EditorTool* tool);
    // Removes the tool from the live tools and from the deletion queue, so that a tool destroyed
    // while queued is not deleted a second time.
    void RemoveTool(EditorTool* tool);

    // Queues the tool for deletion at the start of the next Tick.
    void QueueDeletion(EditorTool* tool);

    void Tick();

    const std::vector<EditorTool*>& GetTools() const { return m_tools; }
    const std::vector<EditorTool*>& GetPendingDeletion() const { return m_pendingDeletion; }

private:
    std::vector<EditorTool*> m_tools;
    std::vector<EditorTool*> m_pendingDeletion;
};

EditorToolRegistry* GetEditorToolRegistry();
