// FileCopyQueue.cpp: a bounded queue drained by copier threads; data moves in the kernel.
#include "platform/steam/workshop/FileCopyQueue.h"

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace steamlocal {

namespace {

constexpr std::size_t k_kernelChunk = 64u << 20;
constexpr std::size_t k_bufferSize = 1u << 20;

unsigned CopierThreads() {
    return std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
}

}  // namespace

FileCopyQueue::FileCopyQueue(std::atomic<std::uint64_t>* bytesDone, const std::atomic<bool>* cancel)
    : m_bytesDone(bytesDone), m_cancel(cancel) {
    const unsigned threads = CopierThreads();
    for (unsigned i = 0; i < threads; ++i)
        m_threads.emplace_back(&FileCopyQueue::Work, this);
}

bool FileCopyQueue::Add(FileDescriptor source, FileDescriptor target, std::string path) {
    std::unique_lock<std::mutex> lock(m_mutex);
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
    return m_outcome;
}

void FileCopyQueue::Work() {
    for (;;) {
        Copy copy;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] { return m_closed || !m_waiting.empty(); });
            if (m_waiting.empty() || m_outcome != CopyOutcome::Copied) {
                m_waiting.clear();
                m_changed.notify_all();
                if (m_closed)
                    return;
                continue;
            }
            copy = std::move(m_waiting.front());
            m_waiting.pop_front();
            m_changed.notify_all();
        }
        int error = 0;
        const CopyOutcome outcome = CopyData(copy.source.Get(), copy.target.Get(), m_bytesDone, m_cancel, error);
        if (outcome != CopyOutcome::Copied)
            Record(outcome, "copying " + copy.path + " failed: " + std::strerror(error));
    }
}

void FileCopyQueue::Record(CopyOutcome outcome, const std::string& error) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_outcome == CopyOutcome::Copied) {
        m_outcome = outcome;
        m_error = error;
    }
    m_changed.notify_all();
}

CopyOutcome FileCopyQueue::CopyData(int source, int target, std::atomic<std::uint64_t>* bytesDone,
                                    const std::atomic<bool>* cancel, int& error) {
    bool kernelCopy = true;
    std::vector<char> buffer;
    for (;;) {
        if (cancel != nullptr && cancel->load())
            return CopyOutcome::Cancelled;
        ssize_t moved = -1;
        if (kernelCopy) {
            moved = copy_file_range(source, nullptr, target, nullptr, k_kernelChunk, 0);
            if (moved < 0 &&
                (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EPERM)) {
                kernelCopy = false;
                continue;
            }
        } else {
            if (buffer.empty())
                buffer.resize(k_bufferSize);
            moved = read(source, buffer.data(), buffer.size());
            for (ssize_t written = 0; moved > 0 && written < moved;) {
                const ssize_t step = write(target, buffer.data() + written, static_cast<std::size_t>(moved - written));
                if (step < 0) {
                    moved = -1;
                    break;
                }
                written += step;
            }
        }
        if (moved < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return error == ENOSPC || error == EDQUOT ? CopyOutcome::DiskFull : CopyOutcome::Failed;
        }
        if (moved == 0)
            return CopyOutcome::Copied;
        if (bytesDone != nullptr)
            bytesDone->fetch_add(static_cast<std::uint64_t>(moved));
    }
}

}  // namespace steamlocal
