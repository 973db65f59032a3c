// FileLock: an exclusive lock on a file that other processes see, held until the object goes.
//
// Processes that lock the same path take turns: one holds the lock, the others wait for it or are
// told it is busy. The lock belongs to the file the path names when it is taken: when the file is
// replaced meanwhile (a rename over the path, as writers that save safely do), the lock is taken
// again on the new file, so two holders never see the same path as theirs. Neither holding nor
// waiting keeps the file from being replaced. The lock is released when the holder ends, also
// when it is killed. On Windows only the user's own processes see it: it is kept beside the
// user's temporary files (TemporaryDirectory).
#pragma once

#include "platform/os/NativeHandle.h"

#include <string>

enum class LockWait {
    UntilFree,  // wait for the holder to let go
    NotAtAll,   // give up at once when another holds it
};

class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Locks the regular file at path, made (empty, private to the user) first when create is set
    // and it is missing. Not held when the file cannot be opened, or it is busy (see IsBusy).
    static FileLock Acquire(const std::string& path, LockWait wait, bool create = false);

    bool IsHeld() const { return m_handle >= 0; }
    // Not held because another holds it (only with LockWait::NotAtAll).
    bool IsBusy() const { return m_busy; }

private:
    explicit FileLock(NativeHandle handle) : m_handle(handle) {}

    NativeHandle m_handle = kNoNativeHandle;
    bool m_busy = false;
};
