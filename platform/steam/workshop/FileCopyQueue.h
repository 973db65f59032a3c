// FileCopyQueue.h: copies the files a folder walk finds, on a few threads at once.
//
// The walk opens each source and creates its target, then hands both over; copier threads move
// the data while the walk goes on, so large and small files overlap. At most a few dozen copies
// wait at a time (the walk blocks), which bounds the open files. After the first failure
// Add refuses more work and Finish reports it. Bytes copied are added to an optional counter;
// an optional flag cancels.
#pragma once

#include "platform/steam/workshop/ContentCopyOutcome.h"
#include "platform/steam/workshop/FileDescriptor.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace steamlocal {

class FileCopyQueue {
public:
    FileCopyQueue(std::atomic<std::uint64_t>* bytesDone, const std::atomic<bool>* cancel);
    FileCopyQueue(const FileCopyQueue&) = delete;
    FileCopyQueue& operator=(const FileCopyQueue&) = delete;
    ~FileCopyQueue() { Finish(); }

    // False once a copy has failed: the walk should stop.
    bool Add(FileDescriptor source, FileDescriptor target, std::string path);
    // Waits for every queued copy; Copied, or the first failure (described by Error).
    CopyOutcome Finish();
    const std::string& Error() const { return m_error; }

private:
    struct Copy {
        FileDescriptor source;
        FileDescriptor target;
        std::string path;
    };

    static constexpr std::size_t k_maxWaiting = 32;

    void Work();
    void Record(CopyOutcome outcome, const std::string& error);

    std::atomic<std::uint64_t>* m_bytesDone;
    const std::atomic<bool>* m_cancel;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Copy> m_waiting;
    bool m_closed = false;
    CopyOutcome m_outcome = CopyOutcome::Copied;
    std::string m_error;
    std::vector<std::thread> m_threads;
};

}  // namespace steamlocal
