// CCallbackBase.h: what the callback dispatch delivers to, and how receivers register.
//
// Answers and notifications are delivered only inside SteamAPI_RunCallbacks, on the thread that
// calls it. A notification (an id such as ItemInstalled_t::k_iCallback) reaches every receiver
// registered for that id, in registration order. A call result reaches the one receiver registered
// for its call handle, which is unregistered just before its Run is called. Receivers may register,
// unregister, destroy themselves or issue new requests from inside Run; answers to requests made
// there arrive in a later SteamAPI_RunCallbacks. Registration works before SteamAPI_Init.
// Use CCallback and CCallResult rather than deriving from this directly.
#pragma once

#include "platform/steam/SteamTypes.h"

class CCallbackBase {
public:
    CCallbackBase() = default;
    CCallbackBase(const CCallbackBase&) = delete;
    CCallbackBase& operator=(const CCallbackBase&) = delete;

    // Delivers a notification record.
    virtual void Run(void* param) = 0;
    // Delivers the answer to a call; ioFailure set means the record holds no answer (all zero).
    virtual void Run(void* param, bool ioFailure, SteamAPICall_t call) = 0;
    int GetICallback() const { return m_iCallback; }

protected:
    ~CCallbackBase() = default;

    int m_iCallback = 0;
};

// Notifications: a receiver is registered at most once; registering again moves nothing.
void SteamAPI_RegisterCallback(CCallbackBase* callback, int iCallback);
void SteamAPI_UnregisterCallback(CCallbackBase* callback);
// Call results: handle 0 is ignored. Registering a handle that already has a receiver replaces it.
void SteamAPI_RegisterCallResult(CCallbackBase* callback, SteamAPICall_t call);
// Drops the registration if `callback` is the receiver of `call`; the answer is then discarded.
void SteamAPI_UnregisterCallResult(CCallbackBase* callback, SteamAPICall_t call);
