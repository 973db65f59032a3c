#include "wx/MessageWait.h"

#include <glib.h>

#include <wx/evtloop.h>

namespace {
// A source that is ready once its deadline (monotonic microseconds, as GLib counts them) has
// passed, and otherwise bounds the poll's sleep by it. Dispatching it marks the wait as run out
// and disarms it until the next wait, so that a loop nested in a handler of the same iteration (a
// modal dialog) does not find it ready over and over.
struct DeadlineSource {
    GSource source;
    gint64 deadline;
    bool expired;
};

constexpr gint64 kNoDeadline = G_MAXINT64;

gboolean PrepareDeadline(GSource* source, gint* timeout) {
    const gint64 deadline = reinterpret_cast<DeadlineSource*>(source)->deadline;
    if (deadline == kNoDeadline) {
        *timeout = -1;
        return FALSE;
    }
    const gint64 remaining = deadline - g_source_get_time(source);
    if (remaining <= 0) {
        *timeout = 0;
        return TRUE;
    }
    // Rounded up: a poll that ends before the deadline would leave the wait with nothing done.
    constexpr gint64 kMicrosecondsPerMillisecond = 1000;
    *timeout = static_cast<gint>((remaining + kMicrosecondsPerMillisecond - 1) / kMicrosecondsPerMillisecond);
    return FALSE;
}

gboolean CheckDeadline(GSource* source) {
    return g_source_get_time(source) >= reinterpret_cast<DeadlineSource*>(source)->deadline;
}

gboolean DispatchDeadline(GSource* source, GSourceFunc, gpointer) {
    auto* deadline = reinterpret_cast<DeadlineSource*>(source);
    deadline->expired = true;
    deadline->deadline = kNoDeadline;
    return G_SOURCE_CONTINUE;
}

GSourceFuncs deadlineFunctions = {PrepareDeadline, CheckDeadline, DispatchDeadline, nullptr, nullptr, nullptr};
}  // namespace

MessageWait::MessageWait() {
    GSource* source = g_source_new(&deadlineFunctions, sizeof(DeadlineSource));
    auto* deadline = reinterpret_cast<DeadlineSource*>(source);
    deadline->deadline = kNoDeadline;
    deadline->expired = false;
    // The priority of the toolkit's timed dispatch, whose timeout this replaces.
    g_source_set_priority(source, G_PRIORITY_DEFAULT);
    g_source_attach(source, nullptr);
    m_waitObject = source;
}

MessageWait::~MessageWait() {
    auto* source = static_cast<GSource*>(m_waitObject);
    g_source_destroy(source);
    g_source_unref(source);
}

// One iteration of GLib's default context, which sleeps in a single poll that also sees what is
// queued; the loop's WakeUp (the toolkit's) ends that poll through the context's own wake-up.
int MessageWait::WaitAndDispatch(wxEventLoopBase&, std::chrono::steady_clock::time_point deadline) {
    auto* source = static_cast<DeadlineSource*>(m_waitObject);
    // Both clocks are the system's monotonic one; GLib's drops the part of a microsecond, which the
    // added microsecond makes up for, so the source is never ready before the deadline.
    const auto remaining = std::chrono::ceil<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
    source->deadline = g_get_monotonic_time() + remaining.count() + 1;
    source->expired = false;
    g_main_context_iteration(nullptr, TRUE);
    const bool expired = source->expired;
    source->deadline = kNoDeadline;
    return expired ? -1 : 1;
}

// GTK has no quit message of the system.
bool MessageWait::DispatchWaiting(wxEventLoopBase& loop) {
    loop.Dispatch();
    return true;
}

void MessageWait::WakeUp() {}
