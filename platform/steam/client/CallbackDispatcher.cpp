// CallbackDispatcher.cpp: registration tables and due-run delivery.
#include "platform/steam/client/CallbackDispatcher.h"

#include <algorithm>

namespace steamlocal {

// One dispatcher per process, built on the first call; C++ makes initializing a function-local
// static thread-safe.
CallbackDispatcher& CallbackDispatcher::Get() {
    static CallbackDispatcher dispatcher;
    return dispatcher;
}

void CallbackDispatcher::RegisterCallback(CCallbackBase* receiver, int callbackId) {
    // A receiver that is already registered keeps its first id, so registering it again under
    // another id is ignored.
    const bool known = std::any_of(m_callbacks.begin(), m_callbacks.end(),
                                   [receiver](const auto& entry) { return entry.first == receiver; });
    if (!known)
        m_callbacks.emplace_back(receiver, callbackId);
}

void CallbackDispatcher::UnregisterCallback(CCallbackBase* receiver) {
    std::erase_if(m_callbacks, [receiver](const auto& entry) { return entry.first == receiver; });
}

void CallbackDispatcher::RegisterCallResult(CCallbackBase* receiver, SteamAPICall_t call) {
    // The invalid handle is never stored, and a second registration for the same call replaces the
    // first receiver.
    if (call != k_uAPICallInvalid)
        m_callResults[call] = receiver;
}

void CallbackDispatcher::UnregisterCallResult(CCallbackBase* receiver, SteamAPICall_t call) {
    const auto found = m_callResults.find(call);
    // Only the receiver that registered the call may remove it, so a stale receiver cannot drop
    // another's registration.
    if (found != m_callResults.end() && found->second == receiver)
        m_callResults.erase(found);
}

SteamAPICall_t CallbackDispatcher::NewCall() {
    // Handles rise by one from 0x100000, so the first one handed out is 0x100001.
    return ++m_lastCall;
}

void CallbackDispatcher::Answer(PendingAnswer answer) {
    m_answers.push_back(std::move(answer));
}

void CallbackDispatcher::FinishFromWorker(PendingAnswer answer) {
    std::lock_guard<std::mutex> lock(m_finishedMutex);
    m_finished.push_back(std::move(answer));
    // Set after the push, under the lock, so BeginRun can skip locking when no worker has
    // finished.
    m_hasFinished.store(true, std::memory_order_release);
}

void CallbackDispatcher::BeginRun() {
    ++m_run;
    // Worker answers are taken after the run number rises, so they are due in this run at the
    // latest.
    if (m_hasFinished.load(std::memory_order_acquire))
        TakeFinished();
    if (m_answers.empty())
        return;

    std::vector<PendingAnswer> due;
    // Due answers move to the front in their original order and later ones stay queued; at run 5,
    // answers due at 3, 7 and 5 split into 3 and 5 now and 7 kept.
    const auto firstLater = std::stable_partition(
        m_answers.begin(), m_answers.end(), [this](const PendingAnswer& answer) { return answer.dueRun <= m_run; });
    std::move(m_answers.begin(), firstLater, std::back_inserter(due));
    // Due answers leave m_answers before delivery, so a handler that calls Answer only appends to
    // the queue for later runs.
    m_answers.erase(m_answers.begin(), firstLater);

    for (PendingAnswer& answer : due) {
        // Runs before the receiver lookup, so it fires even when the answer is then dropped.
        if (answer.onDelivery)
            answer.onDelivery();
        // No call handle marks a notification, which goes to every receiver of callbackId.
        if (answer.call == k_uAPICallInvalid) {
            Notify(answer.callbackId, answer.record.data());
            continue;
        }
        const auto found = m_callResults.find(answer.call);
        if (found == m_callResults.end())
            continue;
        CCallbackBase* receiver = found->second;
        // Erased before Run, so each handle is delivered once and the handler may register or
        // unregister freely.
        m_callResults.erase(found);
        receiver->Run(answer.record.data(), answer.ioFailure, answer.call);
    }
}

void CallbackDispatcher::Notify(int callbackId, void* record) {
    // The receivers are copied first because a handler may change m_callbacks during the loop.
    std::vector<CCallbackBase*> receivers;
    for (const auto& entry : m_callbacks)
        if (entry.second == callbackId)
            receivers.push_back(entry.first);
    for (CCallbackBase* receiver : receivers) {
        // A receiver may have been unregistered (and destroyed) by an earlier one's handler.
        const bool stillRegistered = std::any_of(m_callbacks.begin(), m_callbacks.end(),
                                                 [receiver](const auto& entry) { return entry.first == receiver; });
        if (stillRegistered)
            receiver->Run(record);
    }
}

void CallbackDispatcher::DropAnswers() {
    m_answers.clear();
    std::lock_guard<std::mutex> lock(m_finishedMutex);
    m_finished.clear();
    m_hasFinished.store(false);
}

void CallbackDispatcher::TakeFinished() {
    std::vector<PendingAnswer> finished;
    {
        std::lock_guard<std::mutex> lock(m_finishedMutex);
        finished.swap(m_finished);
        m_hasFinished.store(false, std::memory_order_release);
    }
    for (PendingAnswer& answer : finished) {
        // An answer whose due run has already passed is moved up to the current run, while a later
        // due run is kept.
        answer.dueRun = std::max(answer.dueRun, m_run);
        m_answers.push_back(std::move(answer));
    }
}

}  // namespace steamlocal
