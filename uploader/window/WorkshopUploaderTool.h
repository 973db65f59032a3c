// WorkshopUploaderTool: the tool behind the uploader window.
//
// Constructing it creates and shows the uploader window and watches it: when the window closes the
// tool asks the toolkit to destroy it and queues itself for deletion; when the window is destroyed
// without closing, the tool queues itself all the same. Either way it is queued once and deleted
// at the next tick. Each engine tick moves the window's upload on.
#pragma once

#include "wx/EditorTool.h"

class SteamWorkshop;
class WxFrame;
class WxWorkshopUploaderFrame;

// Creates and shows the uploader window on the given Workshop. Returns the window as the WxFrame
// it is and sets uploaderFrame to it; both null when no window object could be made.
WxFrame* CreateWorkshopUploaderFrame(SteamWorkshop& workshop, WxWorkshopUploaderFrame*& uploaderFrame);

class WorkshopUploaderTool : public EditorTool {
public:
    using FrameFactory = WxFrame* (*)(SteamWorkshop& workshop, WxWorkshopUploaderFrame*& uploaderFrame);

    // The factory makes the window on the Workshop; tests hand in one of their own.
    explicit WorkshopUploaderTool(SteamWorkshop& workshop, FrameFactory createFrame = CreateWorkshopUploaderFrame);

    // The uploader window as created; kept after the window has gone (never dereference it then).
    WxWorkshopUploaderFrame* GetUploaderFrame() const { return m_uploaderFrame; }
    // Moves the window's running upload on, once per engine tick, while the window exists.
    void Update() override;

private:
    void OnFrameClosed();
    void OnFrameDestroyed();

    WxWorkshopUploaderFrame* m_uploaderFrame = nullptr;
};
