// CCallback.h: binds a platform notification to a member function of its owner.
//
// CCallback<Owner, Record> registers when constructed with an owner (or on Register) and
// unregisters when destroyed (or on Unregister), so a handler never runs for a destroyed owner.
// The handler, `void (Owner::*)(Record*)`, runs inside SteamAPI_RunCallbacks. Not copyable.
#pragma once

#include "platform/steam/CCallbackBase.h"

template <class Owner, class Record>
class CCallback : private CCallbackBase {
public:
    using Handler = void (Owner::*)(Record*);

    CCallback() { m_iCallback = Record::k_iCallback; }
    CCallback(Owner* owner, Handler handler) : CCallback() { Register(owner, handler); }
    ~CCallback() { Unregister(); }

    // Binds to `owner`'s `handler`, replacing an earlier binding.
    void Register(Owner* owner, Handler handler) {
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

    bool IsRegistered() const { return m_registered; }

private:
    void Run(void* param) override { (m_owner->*m_handler)(static_cast<Record*>(param)); }
    void Run(void* param, bool, SteamAPICall_t) override { Run(param); }

    Owner* m_owner = nullptr;
    Handler m_handler = nullptr;
    bool m_registered = false;
};
