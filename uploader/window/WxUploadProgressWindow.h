// WxUploadProgressWindow: what an upload is doing, shown while it runs.
//
// A small window over the uploader window, which stays disabled meanwhile: the stage (copying
// the map, then the platform's stages), a gauge and the bytes done of the total with a rate.
// While the map is copied "Cancel" stops the copy; once the platform has shown no progress for a
// while "Stop waiting" appears. The buttons only call the handlers given; the window has no close
// box, since the upload ends it. Controls carry names, so tests find them.
#pragma once

#include "uploader/publishing/ItemPublisher.h"
#include "uploader/publishing/ProgressRate.h"

#include <functional>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

class WxUploadProgressWindow : public wxFrame {
public:
    WxUploadProgressWindow(wxWindow* parent, std::function<void()> onCancel, std::function<void()> onStopWaiting);

    // Shows the progress; copying enables "Cancel", stalled shows "Stop waiting".
    void ShowProgress(const PublishProgress& progress, bool copying, bool stalled);

private:
    void ShowStage(const PublishProgress& progress);
    void ShowBytes(const PublishProgress& progress);
    void ShowWayOut(bool copying, bool stalled);

    std::function<void()> m_onCancel;
    std::function<void()> m_onStopWaiting;
    wxStaticText* m_stageText = nullptr;
    wxGauge* m_gauge = nullptr;
    wxStaticText* m_bytesText = nullptr;
    wxStaticText* m_waitText = nullptr;
    wxButton* m_cancelButton = nullptr;
    wxButton* m_stopWaitingButton = nullptr;
    ProgressRate m_rate;
    std::string m_shownStage;
};
