#include "wx/MessageWait.h"

#include <wx/evtloop.h>

#include <windows.h>

MessageWait::MessageWait() {
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (event != nullptr)
        m_wakeEvent = reinterpret_cast<NativeHandle>(event);
}

MessageWait::~MessageWait() {
    if (m_wakeEvent != kNoNativeHandle)
        CloseHandle(reinterpret_cast<HANDLE>(m_wakeEvent));
}

int MessageWait::WaitAndDispatch(wxEventLoopBase& loop, unsigned long milliseconds) {
    HANDLE wake = reinterpret_cast<HANDLE>(m_wakeEvent);
    const DWORD handles = m_wakeEvent != kNoNativeHandle ? 1 : 0;
    // MWMO_INPUTAVAILABLE: a message that an earlier look at the queue saw but left there ends
    // the wait too, so no look is needed beforehand.
    const DWORD result = MsgWaitForMultipleObjectsEx(handles, handles != 0 ? &wake : nullptr, milliseconds,
                                                     QS_ALLINPUT | QS_ALLPOSTMESSAGE, MWMO_INPUTAVAILABLE);
    if (handles != 0 && result == WAIT_OBJECT_0)
        return 1;
    if (result != WAIT_OBJECT_0 + handles)
        return -1;
    // Input is waiting: the toolkit's dispatch takes it without sleeping. Input that the system
    // handled on its own while looking (a message sent from another thread) leaves nothing, which
    // counts as the time having run out.
    return loop.DispatchTimeout(0);
}

void MessageWait::WakeUp() {
    if (m_wakeEvent != kNoNativeHandle)
        SetEvent(reinterpret_cast<HANDLE>(m_wakeEvent));
}
