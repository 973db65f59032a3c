// UploadWorker.h: the thread that stores submissions, so the caller's thread never waits on a copy.
//
// Jobs run one at a time in the order given, each with the worker's own store connection and a
// cancel flag. Stop cancels the running job (its copy stops at the next chunk and is cleaned up),
// drops the queued ones and joins the thread; their answers are never delivered.
#pragma once

#include "platform/steam/store/Store.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace steamlocal {

class UploadWorker {
public:
    using Job = std::function<void(Store& store, const std::atomic<bool>& cancel)>;

    UploadWorker() = default;
    UploadWorker(const UploadWorker&) = delete;
    UploadWorker& operator=(const UploadWorker&) = delete;
    ~UploadWorker() { Stop(); }

    // Opens the worker's connection to the store in `dataDirectory` and starts the thread.
    bool Start(const std::string& dataDirectory);
    void Stop();
    void Add(Job job);

private:
    void Loop();

    Store m_store;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stopping = false;
    std::atomic<bool> m_cancel{false};
};

}  // namespace steamlocal
