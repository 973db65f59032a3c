// LocalClient.h: the process's session with the local client, behind SteamAPI_Init.
//
// Exists from a successful Start to Stop. It holds the store connection of the dispatching
// thread, the app id, the account (refreshed whenever the store changes, so sign-in and sign-out
// take effect in running processes), this process's session, the upload worker and the six
// interfaces. Requests go through StartRequest/Request, which apply queued faults and the
// signed-out rule before any work is done and queue the answer for a later run.
#pragma once

#include "platform/steam/client/AnswerResult.h"
#include "platform/steam/client/CallbackDispatcher.h"
#include "platform/steam/client/LocalSteamApps.h"
#include "platform/steam/client/LocalSteamFriends.h"
#include "platform/steam/client/LocalSteamMatchmaking.h"
#include "platform/steam/client/LocalSteamUGC.h"
#include "platform/steam/client/LocalSteamUser.h"
#include "platform/steam/client/LocalSteamUtils.h"
#include "platform/steam/faults/FaultControl.h"
#include "platform/steam/faults/SteamFaults.h"
#include "platform/steam/store/AccountStore.h"
#include "platform/steam/store/LobbyStore.h"
#include "platform/steam/store/Store.h"
#include "platform/steam/workshop/UploadWorker.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace steamlocal {

class LocalClient {
public:
    // Null unless a session is running.
    static LocalClient* Instance();
    // Starts the session (true when one already runs); reports why on failure, and puts the
    // reason into `why` when it is given.
    static bool Start(std::string* why = nullptr);
    // Ends the session; inside a run it ends when the run returns.
    static void Stop();
    static void RunCallbacks();

    LocalClient(const LocalClient&) = delete;
    LocalClient& operator=(const LocalClient&) = delete;
    ~LocalClient();

    Store& MainStore() { return m_store; }
    AppId_t App() const { return m_app; }
    AccountID_t Account() const { return m_account.id; }
    bool LoggedOn() const { return m_account.signedIn; }
    const AccountRecord& AccountInfo() const { return m_account; }
    LobbyCaller Caller() const { return LobbyCaller{m_session, m_account.id, m_app}; }
    UploadWorker& Worker() { return m_worker; }

    LocalSteamUGC& Ugc() { return m_ugc; }
    LocalSteamUser& User() { return m_user; }
    LocalSteamUtils& Utils() { return m_utils; }
    LocalSteamFriends& Friends() { return m_friends; }
    LocalSteamMatchmaking& Matchmaking() { return m_matchmaking; }
    LocalSteamApps& Apps() { return m_apps; }

    struct RequestStart {
        SteamAPICall_t call = k_uAPICallInvalid;
        bool doWork = false;  // false: the fate of the call is settled already
        int extraRuns = 0;
    };

    // Applies a queued fault or the signed-out rule; `base` holds the record's identifying fields
    // for an answer given here.
    template <class Record>
    RequestStart StartRequest(ESteamRequestKind kind, const Record& base) {
        const std::optional<Fault> fault = FaultControl::Get().Take(kind);
        RequestStart start;
        if (fault && fault->kind == k_ESteamFaultNoHandle)
            return start;
        start.call = CallbackDispatcher::Get().NewCall();
        if (fault && fault->kind == k_ESteamFaultNeverAnswer)
            return start;
        Record record = base;
        if (fault && fault->kind == k_ESteamFaultIOFailure) {
            Answer(start.call, Record{}, 0, {}, true);
        } else if (fault && fault->kind == k_ESteamFaultResult) {
            SetAnswerResult(record, fault->value);
            Answer(start.call, record, 0);
        } else if (!LoggedOn()) {
            SetAnswerResult(record, k_EResultNotLoggedOn);
            Answer(start.call, record, 0, {}, !k_hasEResult<Record>);
        } else {
            start.doWork = true;
            start.extraRuns = fault ? fault->value : 0;
        }
        return start;
    }

    // A request answered from work done now (`work` fills the record from `base`).
    template <class Record, class Work>
    SteamAPICall_t Request(ESteamRequestKind kind, const Record& base, Work work,
                           std::function<void()> onDelivery = {}) {
        const RequestStart start = StartRequest(kind, base);
        if (start.doWork) {
            Record record = base;
            work(record);
            Answer(start.call, record, start.extraRuns, std::move(onDelivery));
        }
        return start.call;
    }

    template <class Record>
    void Answer(SteamAPICall_t call, const Record& record, int extraRuns, std::function<void()> onDelivery = {},
                bool ioFailure = false) {
        CallbackDispatcher& dispatcher = CallbackDispatcher::Get();
        dispatcher.Answer(PendingAnswer{call, Record::k_iCallback, CallbackDispatcher::Bytes(record), ioFailure,
                                        dispatcher.DueRun(extraRuns), std::move(onDelivery)});
    }

    // A notification for this process only, delivered in the next run.
    template <class Record>
    void NotifySelf(const Record& record) {
        Answer(k_uAPICallInvalid, record, 0);
    }

private:
    LocalClient() = default;
    bool Open(std::string& problem);
    void Poll();
    void RefreshAccount();

    static std::unique_ptr<LocalClient>& Current();
    static bool& StopRequested();

    Store m_store;
    AppId_t m_app = 0;
    AccountRecord m_account;
    std::int64_t m_session = 0;
    UploadWorker m_worker;
    LocalSteamUGC m_ugc{*this};
    LocalSteamUser m_user{*this};
    LocalSteamUtils m_utils{*this};
    LocalSteamFriends m_friends{*this};
    LocalSteamMatchmaking m_matchmaking{*this};
    LocalSteamApps m_apps{*this};
};

}  // namespace steamlocal
