// EditorTool: the engine-side object behind one toolkit window of the engine.
//
// A tool registers itself with the EditorToolRegistry when constructed and unregisters when
// destroyed; in between it receives Update once per engine tick. It points at its frame (and
// possibly a second window) without owning them: the toolkit owns windows. A tool whose window
// has gone queues itself with the registry, which deletes it at the start of the next tick, so
// that no tool is deleted inside one of its own event handlers.
#pragma once

#include "engine/events/EventReceiver.h"

class WxFrame;
class wxWindow;

class EditorTool : public EventReceiver {
public:
    EditorTool();
    ~EditorTool() override;

    // Gives the keyboard focus to the frame, then to the second window (each if present).
    virtual void SetFocus();
    // Whether the frame (or, without a frame, the second window) has the keyboard focus; false
    // when the tool has neither.
    virtual bool HasFocus() const;
    // Called once per engine tick; does nothing unless a tool overrides it.
    virtual void Update();

    // The tool's frame; null once it is closing or gone.
    WxFrame* GetFrame() const { return m_frame; }

protected:
    WxFrame* m_frame = nullptr;
    wxWindow* m_window = nullptr;
};
