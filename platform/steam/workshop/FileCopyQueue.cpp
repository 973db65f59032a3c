// FileCopyQueue.cpp: a bounded queue drained by copier threads.
#include "platform/steam/workshop/FileCopyQueue.h"

#include "platform/steam/workshop/ByteCopy.h"
#include "platform/steam/workshop/SystemError.h"

#include <algorithm>

namespace steamlocal {

namespace {

unsigned CopierThreads() {
    // Two to four threads; a hardware_concurrency of 0 (unknown) clamps to 2.
    return std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
}

}  // namespace

FileCopyQueue::FileCopyQueue(std::atomic<std::uint64_t>* bytesDone, const std::atomic<bool>* cancel)
    : m_bytesDone(bytesDone), m_cancel(cancel) {
    // The threads start here and wait on m_changed; only Finish joins them.
    const unsigned threads = CopierThreads();
    for (unsigned i = 0; i < threads; ++i)
        m_threads.emplace_back(&FileCopyQueue::Work, this);
}

bool FileCopyQueue::Add(FileDescriptor source, FileDescriptor target, std::string path) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Blocks while k_maxWaiting copies wait, which bounds the descriptors held open; a recorded
    // failure also wakes it so the walk stops adding.
    m_changed.wait(lock, [this] { return m_waiting.size() < k_maxWaiting || m_outcome != CopyOutcome::Copied; });
    if (m_outcome != CopyOutcome::Copied)
        return false;
    m_waiting.push_back(Copy{std::move(source), std::move(target), std::move(path)});
    m_changed.notify_all();
    return true;
}

CopyOutcome FileCopyQueue::Finish() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
    }
    m_changed.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
    m_threads.clear();
    // m_outcome is read after every thread has been joined, so no thread can still change it.
    return m_outcome;
}

void FileCopyQueue::Work() {
    for (;;) {
        Copy copy;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] { return m_closed || !m_waiting.empty(); });
            // After a failure, or once closed and drained, the waiting copies are dropped and the
            // others woken; a thread returns only when the queue is closed.
            if (m_waiting.empty() || m_outcome != CopyOutcome::Copied) {
                m_waiting.clear();
                m_changed.notify_all();
                if (m_closed)
                    return;
                continue;
            }
            copy = std::move(m_waiting.front());
            m_waiting.pop_front();
            // Wakes an Add that is blocked on a full queue.
            m_changed.notify_all();
        }
        int error = 0;
        // The copy runs outside the lock, so the threads copy files at the same time.
        const CopyOutcome outcome = ByteCopy::Copy(copy.source, copy.target, m_bytesDone, m_cancel, error);
        if (outcome != CopyOutcome::Copied)
            Record(outcome, "copying " + copy.path + " failed: " + SystemError::Describe(error));
    }
}

void FileCopyQueue::Record(CopyOutcome outcome, const std::string& error) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only the first failure is kept; later ones are ignored.
    if (m_outcome == CopyOutcome::Copied) {
        m_outcome = outcome;
        m_error = error;
    }
    // Wakes a blocked Add so it returns false, and idle workers so they drop the waiting copies.
    m_changed.notify_all();
}

}  // namespace steamlocal
