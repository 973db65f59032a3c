// FileCopy: copies one file's bytes to another path, replacing what was there.
//
// The copy is written to a new file beside the target and then renamed over it, so the target
// is either the old file or the complete copy, never a half-written one; a link at the target is
// replaced, not followed. The copy takes the source's permission bits (a read-only source gives a
// read-only copy). Only regular files are copied.
//
// A copy may report its progress and be cancelled from another thread: it adds the bytes it has
// copied to bytesDone after each chunk and stops at the next chunk once cancel is set.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

struct FileCopyControl {
    std::atomic<std::uint64_t>* bytesDone = nullptr;  // optional; grows chunk by chunk
    // optional; a cancelled copy fails (ECANCELED, on Windows ERROR_CANCELLED)
    const std::atomic<bool>* cancel = nullptr;
};

class FileCopy {
public:
    // False, with the target unchanged, when the source cannot be read or the target's
    // directory cannot be written, or the copy was cancelled; the system's error is left in
    // LastError.
    static bool CopyReplacingTarget(const std::string& source, const std::string& target,
                                    const FileCopyControl& control = {});
};
