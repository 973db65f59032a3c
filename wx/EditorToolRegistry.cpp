/*
 * Holds the live tools and the deletion queue; Tick first deletes every queued entry by index,
 * then calls Update on each live tool by index.
 */
#include "wx/EditorToolRegistry.h"

#include "wx/EditorTool.h"

#include <algorithm>

void EditorToolRegistry::AddTool(EditorTool* tool) {
    m_tools.push_back(tool);
}

void EditorToolRegistry::RemoveTool(EditorTool* tool) {
    auto found = std::find(m_tools.begin(), m_tools.end(), tool);
    if (found != m_tools.end()) {
        m_tools.erase(found);
    }
    // Entries are set to null rather than erased, so a Tick that is deleting the queue keeps its
    // indexes in step, and deleting a null entry does nothing.
    std::replace(m_pendingDeletion.begin(), m_pendingDeletion.end(), tool, static_cast<EditorTool*>(nullptr));
}

void EditorToolRegistry::QueueDeletion(EditorTool* tool) {
    m_pendingDeletion.push_back(tool);
}

// Indexes rather than iterators: a tool's destructor or Update may queue, create or destroy
// other tools.
void EditorToolRegistry::Tick() {
    for (std::size_t i = 0; i < m_pendingDeletion.size(); ++i) {
        delete m_pendingDeletion[i];
    }
    m_pendingDeletion.clear();

    for (std::size_t i = 0; i < m_tools.size(); ++i) {
        m_tools[i]->Update();
    }
}

EditorToolRegistry* GetEditorToolRegistry() {
    static EditorToolRegistry* registry = new EditorToolRegistry();
    return registry;
}
