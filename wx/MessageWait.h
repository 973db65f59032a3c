// MessageWait: the event loop's sleep until the window system has something for this thread.
//
// WaitAndDispatch sleeps until a system message is waiting (one queued before the call counts),
// WakeUp is called or the time runs out, and then dispatches one waiting message through the loop,
// as the toolkit's timed dispatch does. On GTK it is that dispatch. On Windows the toolkit's own
// looks at the queue before it sleeps, which under Wine costs a call into the wine server and a
// yield of the processor at every engine tick; this one asks the system's wait to return for a
// message already queued instead, so an idle wait makes one call. Main thread only, except
// WakeUp.
#pragma once

#include "platform/os/NativeHandle.h"

class wxEventLoopBase;

class MessageWait {
public:
    MessageWait();
    ~MessageWait();
    MessageWait(const MessageWait&) = delete;
    MessageWait& operator=(const MessageWait&) = delete;

    // -1 when the time ran out with nothing waiting; otherwise what the loop's dispatch of the
    // waiting message returned (DispatchTimeout: 0 for a quit message, else 1), or 1 when woken.
    int WaitAndDispatch(wxEventLoopBase& loop, unsigned long milliseconds);

    // Ends a wait in progress, or the next one at once. Any thread.
    void WakeUp();

private:
    NativeHandle m_wakeEvent = kNoNativeHandle;  // Windows: an auto-reset event
};
