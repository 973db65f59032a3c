// MapCopy: copies a map file into a new upload folder on a thread of its own.
//
// A map can be gigabytes: copying it on the toolkit thread would freeze the window for seconds.
// The copy runs beside the caller, which reads its progress at any time and may cancel it; the
// copy then stops at its next chunk. A copy that fails or is cancelled removes its folder on its
// own thread, so it leaves nothing behind. Poll tells, from the caller's thread, when it has
// ended. Destroying a copy that still runs cancels it and waits for it.
#pragma once

#include "uploader/publishing/UploadFolder.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

class MapCopy {
public:
    enum class State { Running, Copied, Failed, Cancelled };

    MapCopy() = default;
    ~MapCopy();
    MapCopy(const MapCopy&) = delete;
    MapCopy& operator=(const MapCopy&) = delete;

    // Starts copying mapPath into a new upload folder (UploadFolder::Create).
    void Start(const std::string& mapPath);
    void Cancel() { m_cancel = true; }
    // The state, once the copy thread has ended; Running until then. Cancelled whenever Cancel
    // came first, even if the copy had just completed.
    State Poll();

    std::uint64_t GetBytesDone() const { return m_bytesDone.load(); }
    std::uint64_t GetBytesTotal() const { return m_bytesTotal; }
    // The upload folder holding the map, once Poll has answered Copied (or Cancelled after the
    // copy had completed); the caller owns it from then on. Not held otherwise.
    UploadFolder TakeFolder() { return std::move(m_folder); }

private:
    void Join();

    std::thread m_thread;
    std::atomic<std::uint64_t> m_bytesDone{0};
    std::uint64_t m_bytesTotal = 0;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_ended{false};
    std::atomic<bool> m_copied{false};
    State m_state = State::Failed;
    UploadFolder m_folder;
};
