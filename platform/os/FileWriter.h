// FileWriter: replaces a file's contents without ever leaving it half-written.
//
// The bytes go to a new file in the same directory, which is then renamed over the target: after
// a failure (disk full, no permission) the old file is still there, unchanged. When the target
// is a symbolic link, the file it points to is replaced. An existing file keeps its permission
// bits; a new one gets the usual 0666 less the umask.
#pragma once

#include <cstddef>
#include <string>

class FileWriter {
public:
    // True when the whole contents were written and put in place; the system's error is left in
    // LastError otherwise.
    static bool ReplaceContents(const std::string& path, const void* bytes, size_t size);

    // Removes the new files that writes of path left behind when their process ended before the
    // rename ("<file>.write-XXXXXX" beside the file a link names). Only for a caller that knows no
    // write of path is under way, such as the holder of a lock every writer of the file takes.
    // Returns how many were removed.
    static int RemoveInterruptedWrites(const std::string& path);
};
