// MessageWait: the event loop's sleep until the window system has something for this thread.
//
// WaitAndDispatch sleeps until a system message is waiting (one queued before the call counts),
// WakeUp is called or the deadline passes, and then dispatches what is waiting through the loop,
// as the toolkit's timed dispatch does. On GTK the deadline is a source of its own, attached once
// and moved at each wait, where the toolkit's timed dispatch makes and destroys a timeout source
// every time and rounds the wait to whole milliseconds. On Windows the toolkit's own dispatch looks
// at the queue before it sleeps, which under Wine costs a call into the wine server and a yield
// of the processor at every engine tick; this one asks the system's wait to return for a message
// already queued instead, so an idle wait makes one call. Main thread only, except WakeUp.
#pragma once

#include <chrono>

class wxEventLoopBase;

class MessageWait {
public:
    MessageWait();
    ~MessageWait();
    MessageWait(const MessageWait&) = delete;
    MessageWait& operator=(const MessageWait&) = delete;

    // -1 when the deadline passed with nothing waiting; 0 when the system's quit message (only
    // Windows has one) was taken; otherwise 1: something was dispatched, or the wait was woken.
    int WaitAndDispatch(wxEventLoopBase& loop, std::chrono::steady_clock::time_point deadline);

    // Dispatches one waiting message through the loop; false when it was the system's quit
    // message. The toolkit's own Dispatch cannot say so on GTK, where it reports a quit message
    // whenever its own run loop is not running.
    bool DispatchWaiting(wxEventLoopBase& loop);

    // Ends a wait in progress, or the next one at once. Any thread.
    void WakeUp();

private:
    void* m_waitObject = nullptr;  // GTK: the deadline source; Windows: an auto-reset event
};
