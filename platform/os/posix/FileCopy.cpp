#include "platform/os/FileCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {
bool WriteAll(int descriptor, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t written = write(descriptor, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Adds a copied chunk to the control's count; false when the copy is to stop.
bool Continue(const FileCopyControl& control, ssize_t copied) {
    if (control.bytesDone != nullptr)
        *control.bytesDone += static_cast<std::uint64_t>(copied);
    if (control.cancel != nullptr && control.cancel->load()) {
        errno = ECANCELED;
        return false;
    }
    return true;
}

bool CopyThroughBuffer(int from, int to, const FileCopyControl& control) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = read(from, buffer, sizeof(buffer));
        if (count == 0) {
            return true;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (!WriteAll(to, buffer, count) || !Continue(control, count)) {
            return false;
        }
    }
}

// Lets the kernel move the data (no copy through this process, the way `cp` copies), and falls
// back to a buffer where the file systems cannot, or where a file reports no data to the kernel
// although reading it gives some (as files under /proc do). Chunks are small enough for a
// progress view to move several times a second and for a cancel to take effect at once.
bool CopyContents(int from, int to, const FileCopyControl& control) {
    constexpr size_t kKernelChunk = 8 * 1024 * 1024;
    bool copiedAny = false;
    for (;;) {
        const ssize_t count = copy_file_range(from, nullptr, to, nullptr, kKernelChunk, 0);
        if (count > 0) {
            copiedAny = true;
            if (!Continue(control, count)) {
                return false;
            }
            continue;
        }
        if (count == 0 && copiedAny) {
            return true;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0 && copiedAny) {
            return false;
        }
        return CopyThroughBuffer(from, to, control);
    }
}

bool CopyToNewFile(int source, const struct stat& sourceInfo, std::string& temporaryPath,
                   const FileCopyControl& control) {
    const int target = mkstemp(temporaryPath.data());
    if (target < 0) {
        return false;
    }
    bool copied = CopyContents(source, target, control) && fchmod(target, sourceInfo.st_mode & 07777) == 0;
    const int savedError = errno;
    copied = close(target) == 0 && copied;
    if (!copied) {
        unlink(temporaryPath.c_str());
        errno = savedError;
    }
    return copied;
}
}  // namespace

bool FileCopy::CopyReplacingTarget(const std::string& source, const std::string& target,
                                   const FileCopyControl& control) {
    // Without O_NONBLOCK opening a FIFO waits for a writer; the type is checked right after.
    // The flag changes nothing for reading a regular file.
    const int from = open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (from < 0) {
        return false;
    }
    struct stat info;
    if (fstat(from, &info) != 0) {
        close(from);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        close(from);
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    std::string temporaryPath = target + ".copy-XXXXXX";
    const bool copied = CopyToNewFile(from, info, temporaryPath, control);
    close(from);
    if (!copied) {
        return false;
    }
    if (rename(temporaryPath.c_str(), target.c_str()) != 0) {
        const int savedError = errno;
        unlink(temporaryPath.c_str());
        errno = savedError;
        return false;
    }
    return true;
}
