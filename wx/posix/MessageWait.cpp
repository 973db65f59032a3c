#include "wx/MessageWait.h"

#include <wx/evtloop.h>

// GTK's timed dispatch already sleeps in one poll that also sees what is queued, and the loop's
// own WakeUp ends it; there is nothing to add.
MessageWait::MessageWait() = default;

MessageWait::~MessageWait() = default;

int MessageWait::WaitAndDispatch(wxEventLoopBase& loop, unsigned long milliseconds) {
    return loop.DispatchTimeout(milliseconds);
}

void MessageWait::WakeUp() {}
