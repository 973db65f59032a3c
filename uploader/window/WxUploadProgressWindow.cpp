/*
 * Shows the progress of a running upload in a floating window with a stage line, a gauge, a byte
 * line and two buttons. ShowProgress is called repeatedly: each call updates the stage, then the
 * bytes, then the buttons. m_rate measures speed within one stage and restarts when the stage text
 * changes. The Cancel and Stop waiting buttons call callbacks the caller supplies.
 */
#include "uploader/window/WxUploadProgressWindow.h"

#include <wx/intl.h>
#include <wx/sizer.h>

namespace {
// The gauge counts in thousandths of the total.
constexpr int kGaugeRange = 1000;

// The first character is made upper case and "..." is appended: "preparing" becomes
// "Preparing...", and an empty text becomes "...".
wxString StageLabel(const std::string& text) {
    wxString label = wxString::FromUTF8(text);
    if (!label.empty())
        label[0] = wxToupper(label[0]);
    return label + "...";
}
}  // namespace

WxUploadProgressWindow::WxUploadProgressWindow(wxWindow* parent, std::function<void()> onCancel,
                                               std::function<void()> onStopWaiting)
    : wxFrame(parent, wxID_ANY, _("Uploading"), wxDefaultPosition, wxDefaultSize,
              wxCAPTION | wxFRAME_FLOAT_ON_PARENT | wxFRAME_TOOL_WINDOW, "uploadProgressWindow"),
      m_onCancel(std::move(onCancel)),
      m_onStopWaiting(std::move(onStopWaiting)) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_stageText = new wxStaticText(this, wxID_ANY, StageLabel("preparing"), wxDefaultPosition, wxDefaultSize, 0,
                                   "uploadStageText");
    m_gauge = new wxGauge(this, wxID_ANY, kGaugeRange, wxDefaultPosition, wxSize(360, -1), wxGA_HORIZONTAL,
                          wxDefaultValidator, "uploadGauge");
    // A single space keeps the byte line's height while there is nothing to show, so the layout
    // does not jump.
    m_bytesText = new wxStaticText(this, wxID_ANY, " ", wxDefaultPosition, wxDefaultSize, 0, "uploadBytesText");
    m_waitText = new wxStaticText(this, wxID_ANY,
                                  _("Steam has shown no progress for a while. You can stop waiting; the upload may "
                                    "still finish, and the list will show it when it does."),
                                  wxDefaultPosition, wxDefaultSize, 0, "uploadWaitText");
    m_waitText->Wrap(360);
    m_cancelButton = new wxButton(this, wxID_ANY, _("Cancel"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                  "cancelUploadButton");
    m_stopWaitingButton = new wxButton(this, wxID_ANY, _("Stop waiting"), wxDefaultPosition, wxDefaultSize, 0,
                                       wxDefaultValidator, "stopWaitingButton");
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(m_stopWaitingButton, 0, wxLEFT, 8);
    buttons->Add(m_cancelButton, 0, wxLEFT, 8);
    for (wxWindow* control : {static_cast<wxWindow*>(m_stageText), static_cast<wxWindow*>(m_gauge),
                              static_cast<wxWindow*>(m_bytesText), static_cast<wxWindow*>(m_waitText)})
        sizer->Add(control, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 12);
    SetSizer(sizer);
    m_cancelButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_onCancel(); });
    m_stopWaitingButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_onStopWaiting(); });
    // The stop-waiting controls start shown, so this call hides them before Fit sizes the window
    // without them. It also disables Cancel.
    ShowWayOut(false, false);
    sizer->Fit(this);
    CentreOnParent();
}

void WxUploadProgressWindow::ShowProgress(const PublishProgress& progress, bool copying, bool stalled) {
    ShowStage(progress);
    ShowBytes(progress);
    ShowWayOut(copying, stalled);
}

void WxUploadProgressWindow::ShowStage(const PublishProgress& progress) {
    // An unchanged stage keeps the rate; a new stage resets it, so speeds from different stages
    // are not mixed.
    if (progress.text == m_shownStage)
        return;
    m_shownStage = progress.text;
    m_rate.Reset();
    m_stageText->SetLabel(StageLabel(progress.text));
}

void WxUploadProgressWindow::ShowBytes(const PublishProgress& progress) {
    // A total of zero means the size is unknown, so the gauge pulses and the byte line is blanked.
    if (progress.bytesTotal == 0) {
        m_gauge->Pulse();
        m_bytesText->SetLabel(" ");
        return;
    }
    const double rate = m_rate.Add(progress.bytesDone, ProgressRate::Clock::now());
    // Done is capped at the total: 250 of 1000 bytes sets 250, and 1200 of 1000 sets 1000.
    m_gauge->SetValue(
        static_cast<int>(std::min(progress.bytesDone, progress.bytesTotal) * kGaugeRange / progress.bytesTotal));
    m_bytesText->SetLabel(wxString::FromUTF8(DescribeTransfer(progress.bytesDone, progress.bytesTotal, rate)));
}

void WxUploadProgressWindow::ShowWayOut(bool copying, bool stalled) {
    // Cancel is enabled only while copying.
    m_cancelButton->Enable(copying);
    // Controls are shown or hidden, and the window refitted, only when the stalled state changes.
    if (m_stopWaitingButton->IsShown() == stalled)
        return;
    m_stopWaitingButton->Show(stalled);
    m_waitText->Show(stalled);
    GetSizer()->Fit(this);
}
