// CallbackDispatcher.h: the receivers of answers and notifications, and the answers on their way.
//
// Process-wide and created on first use, so receivers can register before the session starts.
// Everything except FinishFromWorker runs on the thread that calls SteamAPI_RunCallbacks. Every
// answer is due at a numbered run: at the earliest the run after the request (plus any delay), so
// nothing is ever answered inside the request that asked for it; an answer finished on a worker
// thread is due at the first run that sees it. Answers without a registered receiver are dropped.
#pragma once

#include "steam/steam_api_common.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace steamlocal {

struct PendingAnswer {
    SteamAPICall_t call = 0;
    int callbackId = 0;
    std::vector<unsigned char> record;
    bool ioFailure = false;
    std::uint64_t dueRun = 0;
    // Runs on the dispatching thread when the answer is taken for delivery, receiver or not.
    std::function<void()> onDelivery;
};

class CallbackDispatcher {
public:
    static CallbackDispatcher& Get();

    void RegisterCallback(CCallbackBase* receiver, int callbackId);
    void UnregisterCallback(CCallbackBase* receiver);
    void RegisterCallResult(CCallbackBase* receiver, SteamAPICall_t call);
    void UnregisterCallResult(CCallbackBase* receiver, SteamAPICall_t call);

    // A fresh non-zero call handle.
    SteamAPICall_t NewCall();
    // The run at which an answer given now is due, `extraRuns` later than the earliest.
    std::uint64_t DueRun(int extraRuns) const { return m_run + 1 + static_cast<std::uint64_t>(extraRuns); }

    template <class Record>
    static std::vector<unsigned char> Bytes(const Record& record) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
        return std::vector<unsigned char>(bytes, bytes + sizeof record);
    }

    void Answer(PendingAnswer answer);
    // From any thread: an answer finished off the dispatching thread; `answer.dueRun` is the
    // earliest run that may deliver it.
    void FinishFromWorker(PendingAnswer answer);

    // Starts a run and delivers the answers due in it. The caller keeps runs from nesting.
    void BeginRun();
    // Delivers a notification now to every receiver registered for `callbackId`.
    void Notify(int callbackId, void* record);
    // Drops every answer on its way (registrations stay).
    void DropAnswers();

private:
    void TakeFinished();

    std::vector<std::pair<CCallbackBase*, int>> m_callbacks;
    std::unordered_map<SteamAPICall_t, CCallbackBase*> m_callResults;
    std::vector<PendingAnswer> m_answers;
    std::uint64_t m_run = 0;
    std::atomic<SteamAPICall_t> m_lastCall{0x100000};

    std::mutex m_finishedMutex;
    std::vector<PendingAnswer> m_finished;
    std::atomic<bool> m_hasFinished{false};
};

}  // namespace steamlocal
