/*
 * Begin opens the progress window and disables the parent's enabled children; Tick moves the
 * publisher on and redraws at most every 50 ms; End enables those children again and destroys the
 * window; ShowPublished replaces any earlier notice.
 */
#include "uploader/window/WxUploadView.h"

#include "uploader/window/WxPublishedNotice.h"
#include "uploader/window/WxUploadProgressWindow.h"

namespace {
// Twenty refreshes a second: smooth enough for a gauge, cheap enough beside 120 ticks.
constexpr std::chrono::milliseconds kShowInterval{50};
}  // namespace

WxUploadView::~WxUploadView() {
    End();
}

void WxUploadView::Begin(wxWindow* parent) {
    // Ending first means a repeated Begin enables the earlier children again and destroys the
    // earlier window instead of keeping it.
    End();
    m_progressWindow = new WxUploadProgressWindow(
        parent, [this] { m_publisher.CancelBeforeSubmitting(); }, [this] { m_publisher.StopWaiting(); });
    for (wxWindow* child : parent->GetChildren())
        if (!child->IsTopLevel() && child->IsThisEnabled()) {
            child->Disable();
            m_disabled.emplace_back(child);
        }
    m_progressWindow->Show();
    // A zero time point lets the first Tick show progress at once.
    m_lastShown = {};
}

void WxUploadView::End() {
    for (const wxWeakRef<wxWindow>& child : m_disabled)
        if (child)
            child->Enable();
    m_disabled.clear();
    if (m_progressWindow != nullptr)
        m_progressWindow->Destroy();
    m_progressWindow = nullptr;
}

void WxUploadView::Tick() {
    if (!IsActive())
        return;
    m_publisher.Update();
    const auto now = std::chrono::steady_clock::now();
    // Update may finish the upload and End the view, so activity is checked again before showing.
    if (IsActive() && now - m_lastShown >= kShowInterval)
        ShowNow();
}

void WxUploadView::ShowNow() {
    if (!IsActive())
        return;
    m_lastShown = std::chrono::steady_clock::now();
    m_progressWindow->ShowProgress(m_publisher.GetProgress(), m_publisher.CanCancel(), m_publisher.IsStalled());
}

void WxUploadView::ShowPublished(wxWindow* parent, const std::string& notice, const std::string& itemPageUrl,
                                 bool needsLegalAgreement) {
    if (m_notice)
        m_notice->Destroy();
    m_notice = new WxPublishedNotice(parent, notice, itemPageUrl, needsLegalAgreement);
    m_notice->Show();
}
