// WxUploadView: the uploader window's busy state while an upload runs, and the notice after it.
//
// Begin disables the uploader window's content and opens the progress window over it
// (WxUploadProgressWindow). The uploader window itself stays enabled, so the window manager can
// still ask it to close (a disabled window ignores that) and it can ask the user first. Tick moves the publisher on and
// shows its progress, at most every 50 ms; End closes the progress window and enables the windows again. ShowPublished
// opens the non-modal notice of a successful upload (WxPublishedNotice), replacing an earlier one.
#pragma once

#include "uploader/publishing/ItemPublisher.h"

#include <chrono>
#include <string>
#include <vector>

#include <wx/weakref.h>
#include <wx/window.h>

class WxPublishedNotice;
class WxUploadProgressWindow;

class WxUploadView {
public:
    explicit WxUploadView(ItemPublisher& publisher) : m_publisher(publisher) {}
    ~WxUploadView();
    WxUploadView(const WxUploadView&) = delete;
    WxUploadView& operator=(const WxUploadView&) = delete;

    void Begin(wxWindow* parent);
    void End();
    bool IsActive() const { return m_progressWindow != nullptr; }
    // Once per engine tick. The publisher may finish inside, which may End the view.
    void Tick();
    // Shows the publisher's progress now, without moving it on (right after it started).
    void ShowNow();

    void ShowPublished(wxWindow* parent, const std::string& notice, const std::string& itemPageUrl,
                       bool needsLegalAgreement);

private:
    ItemPublisher& m_publisher;
    WxUploadProgressWindow* m_progressWindow = nullptr;
    // The uploader window's children that Begin disabled, to be enabled again by End.
    std::vector<wxWeakRef<wxWindow>> m_disabled;
    wxWeakRef<WxPublishedNotice> m_notice;
    std::chrono::steady_clock::time_point m_lastShown{};
};
