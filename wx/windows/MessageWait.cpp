#include "wx/MessageWait.h"

#include <wx/evtloop.h>

#include <windows.h>

MessageWait::MessageWait() : m_waitObject(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}

MessageWait::~MessageWait() {
    if (m_waitObject != nullptr)
        CloseHandle(m_waitObject);
}

int MessageWait::WaitAndDispatch(wxEventLoopBase& loop, std::chrono::steady_clock::time_point deadline) {
    HANDLE wake = m_waitObject;
    const DWORD handles = wake != nullptr ? 1 : 0;
    // Rounded up: a wait that ends before the deadline would leave the loop with nothing done.
    const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    const DWORD milliseconds = remaining.count() > 0 ? static_cast<DWORD>(remaining.count()) : 0;
    // MWMO_INPUTAVAILABLE: a message that an earlier look at the queue saw but left there ends
    // the wait too, so no look is needed beforehand.
    const DWORD result = MsgWaitForMultipleObjectsEx(handles, handles != 0 ? &wake : nullptr, milliseconds,
                                                     QS_ALLINPUT | QS_ALLPOSTMESSAGE, MWMO_INPUTAVAILABLE);
    if (handles != 0 && result == WAIT_OBJECT_0)
        return 1;
    if (result != WAIT_OBJECT_0 + handles)
        return -1;
    // Input is waiting: the toolkit's dispatch takes it without sleeping (0 for WM_QUIT). Input
    // that the system handled on its own while looking (a message sent from another thread) leaves
    // nothing to dispatch, which the dispatch reports as the time having run out.
    return loop.DispatchTimeout(0);
}

bool MessageWait::DispatchWaiting(wxEventLoopBase& loop) {
    return loop.Dispatch();
}

void MessageWait::WakeUp() {
    if (m_waitObject != nullptr)
        SetEvent(m_waitObject);
}
