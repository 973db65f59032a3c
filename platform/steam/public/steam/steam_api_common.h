// steam_api_common.h: callback dispatch: receivers, their registration, and the id ranges.
//
// Answers and notifications are delivered only inside SteamAPI_RunCallbacks, on the thread that
// calls it. A notification (an id such as ItemInstalled_t::k_iCallback) reaches every receiver
// registered for that id, in registration order. A call result reaches the one receiver registered
// for its call handle, which is unregistered just before its Run is called. Receivers may register,
// unregister, destroy themselves or issue new requests from inside Run; answers to requests made
// there arrive in a later SteamAPI_RunCallbacks. Registration works before SteamAPI_Init.
// Use CCallback and CCallResult rather than deriving from CCallbackBase directly.
#pragma once

#include "steam/steamtypes.h"

// First callback id of each interface; a record's k_iCallback is its interface's base plus a
// fixed offset.
enum {
    k_iSteamUserCallbacks = 100,
    k_iSteamFriendsCallbacks = 300,
    k_iSteamMatchmakingCallbacks = 500,
    k_iSteamUGCCallbacks = 3400,
};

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

// CCallResult<Owner, Record>: binds the answer to one asynchronous request to a member function.
// At most one call is pending per CCallResult:
// - Set with a new call cancels a pending one first; its answer is then never delivered.
// - A call handle of 0 (a request the platform refused) registers nothing and never answers.
// - When the answer arrives the stored handle is cleared before the handler runs, so the handler
//   may Set a new call on the same object.
// - Destruction cancels, so a handler never runs for a destroyed owner.
// The handler, `void (Owner::*)(Record*, bool ioFailure)`, runs inside SteamAPI_RunCallbacks.
template <class Owner, class Record>
class CCallResult : private CCallbackBase {
public:
    using func_t = void (Owner::*)(Record*, bool);

    CCallResult() { m_iCallback = Record::k_iCallback; }
    ~CCallResult() { Cancel(); }

    void Set(SteamAPICall_t call, Owner* owner, func_t handler) {
        Cancel();
        m_call = call;
        m_owner = owner;
        m_handler = handler;
        if (m_call != k_uAPICallInvalid)
            SteamAPI_RegisterCallResult(this, m_call);
    }

    // True while an answer is awaited.
    bool IsActive() const { return m_call != k_uAPICallInvalid; }

    void Cancel() {
        if (m_call == k_uAPICallInvalid)
            return;
        SteamAPI_UnregisterCallResult(this, m_call);
        m_call = k_uAPICallInvalid;
    }

private:
    void Run(void* param) override { Run(param, false, m_call); }
    void Run(void* param, bool ioFailure, SteamAPICall_t call) override {
        if (call != m_call)
            return;
        m_call = k_uAPICallInvalid;
        (m_owner->*m_handler)(static_cast<Record*>(param), ioFailure);
    }

    SteamAPICall_t m_call = k_uAPICallInvalid;
    Owner* m_owner = nullptr;
    func_t m_handler = nullptr;
};

// CCallback<Owner, Record>: binds a platform notification to a member function of its owner.
// Registers when constructed with an owner (or on Register) and unregisters when destroyed (or on
// Unregister), so a handler never runs for a destroyed owner. The handler,
// `void (Owner::*)(Record*)`, runs inside SteamAPI_RunCallbacks. Not copyable. There are no game
// servers here: `gameServer` is accepted for the platform's signature and changes nothing.
template <class Owner, class Record, bool gameServer = false>
class CCallback : private CCallbackBase {
public:
    using func_t = void (Owner::*)(Record*);

    CCallback(Owner* owner, func_t handler) {
        m_iCallback = Record::k_iCallback;
        Register(owner, handler);
    }
    ~CCallback() { Unregister(); }

    // Binds to `owner`'s `handler`, replacing an earlier binding.
    void Register(Owner* owner, func_t handler) {
        Unregister();
        m_owner = owner;
        m_handler = handler;
        SteamAPI_RegisterCallback(this, m_iCallback);
        m_registered = true;
    }

    void Unregister() {
        if (!m_registered)
            return;
        SteamAPI_UnregisterCallback(this);
        m_registered = false;
    }

private:
    void Run(void* param) override { (m_owner->*m_handler)(static_cast<Record*>(param)); }
    void Run(void* param, bool, SteamAPICall_t) override { Run(param); }

    Owner* m_owner = nullptr;
    func_t m_handler = nullptr;
    bool m_registered = false;
};
