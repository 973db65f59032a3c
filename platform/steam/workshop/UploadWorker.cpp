// UploadWorker.cpp: a queue, a thread, a cancel flag.
#include "platform/steam/workshop/UploadWorker.h"

namespace steamlocal {

bool UploadWorker::Start(const std::string& dataDirectory) {
    if (!m_store.Open(dataDirectory, false))
        return false;
    // These flags are reset so that a worker started again after Stop runs its jobs without being
    // cancelled.
    m_stopping = false;
    m_cancel = false;
    m_thread = std::thread(&UploadWorker::Loop, this);
    return true;
}

void UploadWorker::Stop() {
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        // Queued jobs are dropped under the lock, so Loop cannot take one after this point.
        m_jobs.clear();
    }
    m_cancel = true;
    m_wake.notify_all();
    m_thread.join();
}

void UploadWorker::Add(Job job) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void UploadWorker::Loop() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // m_stopping is checked before the queue, so stopping wins over any queued jobs.
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping)
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // The job runs without the lock, so Add and Stop do not wait for it to finish.
        job(m_store, m_cancel);
    }
}

}  // namespace steamlocal
