// ByteCopy.h: moves the rest of one open file into another, in large chunks.
//
// On Linux the data moves in the kernel (copy_file_range) where the file system allows, else
// through a large buffer, as on Windows. Bytes moved are added to an optional counter after each
// chunk; an optional flag cancels before the next one.
#pragma once

#include "platform/steam/workshop/ContentCopyOutcome.h"
#include "platform/steam/workshop/FileDescriptor.h"

#include <atomic>
#include <cstdint>

namespace steamlocal {

class ByteCopy {
public:
    // Copied, or how it failed with the system's code in `error` (see SystemError).
    static CopyOutcome Copy(const FileDescriptor& source, const FileDescriptor& target,
                            std::atomic<std::uint64_t>* bytesDone, const std::atomic<bool>* cancel, int& error);
};

}  // namespace steamlocal
