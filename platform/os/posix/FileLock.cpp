#include "platform/os/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {
bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
}  // namespace

FileLock::~FileLock() {
    if (m_handle >= 0) {
        close(m_handle);
    }
}

FileLock::FileLock(FileLock&& other) noexcept
    : m_handle(std::exchange(other.m_handle, -1)), m_busy(std::exchange(other.m_busy, false)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        FileLock old(std::move(*this));
        m_handle = std::exchange(other.m_handle, -1);
        m_busy = std::exchange(other.m_busy, false);
    }
    return *this;
}

FileLock FileLock::Acquire(const std::string& path, LockWait wait, bool create) {
    const int operation = LOCK_EX | (wait == LockWait::NotAtAll ? LOCK_NB : 0);
    for (;;) {
        // O_NONBLOCK: a named pipe in the file's place must not hold up the open.
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (create ? O_CREAT : 0), 0600);
        if (descriptor < 0) {
            return FileLock();
        }
        FileLock lock(descriptor);
        struct stat locked;
        if (fstat(descriptor, &locked) != 0 || !S_ISREG(locked.st_mode)) {
            return FileLock();
        }
        int result;
        do {
            result = flock(descriptor, operation);
        } while (result != 0 && errno == EINTR);
        if (result != 0) {
            FileLock busy;
            busy.m_busy = errno == EWOULDBLOCK;
            return busy;
        }
        // The file may have been replaced or removed while this process waited: the lock counts
        // only when the path still names the file it is on.
        struct stat current;
        if (stat(path.c_str(), &current) == 0 && SameFile(current, locked)) {
            return lock;
        }
        if (!create && errno == ENOENT) {
            return FileLock();
        }
    }
}
