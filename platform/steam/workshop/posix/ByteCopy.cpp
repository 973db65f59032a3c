// ByteCopy.cpp: copy_file_range, or read and write through a buffer where the kernel cannot.
#include "platform/steam/workshop/ByteCopy.h"

#include "platform/steam/workshop/SystemError.h"

#include <unistd.h>
#include <cerrno>
#include <vector>

namespace steamlocal {

namespace {

// Each kernel call asks for 64 MiB, and the fallback reads 1 MiB at a time.
constexpr std::size_t k_kernelChunk = 64u << 20;
constexpr std::size_t k_bufferSize = 1u << 20;

}  // namespace

CopyOutcome ByteCopy::Copy(const FileDescriptor& source, const FileDescriptor& target,
                           std::atomic<std::uint64_t>* bytesDone, const std::atomic<bool>* cancel, int& error) {
    bool kernelCopy = true;
    std::vector<char> buffer;
    for (;;) {
        // The cancel flag is checked before each chunk, so a cancel takes effect within one chunk.
        if (cancel != nullptr && cancel->load())
            return CopyOutcome::Cancelled;
        ssize_t moved = -1;
        if (kernelCopy) {
            // Null offsets use and advance both descriptors' file positions, so a switch to read
            // and write continues from where the kernel copy stopped.
            moved = copy_file_range(source.Get(), nullptr, target.Get(), nullptr, k_kernelChunk, 0);
            // These errors mean the kernel cannot copy between these two files. The same chunk is
            // then tried again through the buffer.
            if (moved < 0 &&
                (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EPERM)) {
                kernelCopy = false;
                continue;
            }
        } else {
            if (buffer.empty())
                buffer.resize(k_bufferSize);
            moved = read(source.Get(), buffer.data(), buffer.size());
            // write may take fewer bytes than asked, so it loops until the chunk is written. A
            // failed write turns the whole chunk into an error.
            for (ssize_t written = 0; moved > 0 && written < moved;) {
                const ssize_t step =
                    write(target.Get(), buffer.data() + written, static_cast<std::size_t>(moved - written));
                if (step < 0) {
                    moved = -1;
                    break;
                }
                written += step;
            }
        }
        if (moved < 0) {
            // On EINTR the loop goes round again. Any other error is kept in `error`, and a full
            // disk is reported apart from other failures.
            if (errno == EINTR)
                continue;
            error = errno;
            return SystemError::IsDiskFull(error) ? CopyOutcome::DiskFull : CopyOutcome::Failed;
        }
        // Zero bytes moved means the end of the source.
        if (moved == 0)
            return CopyOutcome::Copied;
        if (bytesDone != nullptr)
            bytesDone->fetch_add(static_cast<std::uint64_t>(moved));
    }
}

}  // namespace steamlocal
