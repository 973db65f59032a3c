// ByteCopy.cpp: ReadFile and WriteFile through a large buffer.
#include "platform/steam/workshop/ByteCopy.h"

#include "platform/steam/workshop/SystemError.h"

#include <windows.h>

#include <vector>

namespace steamlocal {

namespace {

constexpr DWORD k_bufferSize = 1u << 20;

}  // namespace

// Copies in 1 MiB chunks until a read returns zero bytes. Progress and cancellation are handled
// once per chunk, so after cancel is set, the chunk already being written still completes.
CopyOutcome ByteCopy::Copy(const FileDescriptor& source, const FileDescriptor& target,
                           std::atomic<std::uint64_t>* bytesDone, const std::atomic<bool>* cancel, int& error) {
    std::vector<char> buffer(k_bufferSize);
    for (;;) {
        if (cancel != nullptr && cancel->load())
            return CopyOutcome::Cancelled;
        DWORD moved = 0;
        bool ok = ReadFile(source.Get(), buffer.data(), k_bufferSize, &moved, nullptr) != FALSE;
        // WriteFile may write fewer bytes than asked, so each retry resumes at `written` until the
        // whole chunk is out.
        for (DWORD written = 0; ok && written < moved;) {
            DWORD step = 0;
            ok = WriteFile(target.Get(), buffer.data() + written, moved - written, &step, nullptr) != FALSE;
            written += step;
        }
        if (!ok) {
            error = SystemError::Last();
            return SystemError::IsDiskFull(error) ? CopyOutcome::DiskFull : CopyOutcome::Failed;
        }
        if (moved == 0)
            return CopyOutcome::Copied;
        // Only bytes that were both read and fully written are counted; for example, a 3 MiB file
        // adds 1048576 three times.
        if (bytesDone != nullptr)
            bytesDone->fetch_add(moved);
    }
}

}  // namespace steamlocal
