/*
 * Reads a whole file through the ResourceFile handles into a vector or a string, with one template
 * doing both, and writes a file by handing its bytes to FileWriter.
 */
#include "engine/base/WholeFile.h"

#include "engine/base/ResourceFile.h"
#include "platform/os/FileWriter.h"

namespace {
template <class Bytes>
Bytes ReadWholeFileInto(const std::string& path) {
    const int handle = OpenResourceFile(path);
    if (handle < 0) {
        return {};
    }
    Bytes bytes;
    const int length = GetResourceFileLength(handle);
    // A length of 0, or -1 for a file longer than an int holds, skips reading, so both give empty
    // bytes.
    if (length > 0) {
        bytes.resize(static_cast<size_t>(length));
        int total = 0;
        while (total < length) {
            const int count = ReadResourceFile(handle, bytes.data() + total, length - total);
            // A read may return fewer bytes than asked; 0 or -1 ends the loop.
            if (count <= 0) {
                break;
            }
            total += count;
        }
        // A short read gives empty bytes, never a partial file.
        if (total < length) {
            bytes.clear();
        }
    }
    CloseResourceFile(handle);
    return bytes;
}
}  // namespace

std::vector<char> ReadWholeFile(const std::string& path) {
    return ReadWholeFileInto<std::vector<char>>(path);
}

std::string ReadWholeFileText(const std::string& path) {
    return ReadWholeFileInto<std::string>(path);
}

bool WriteWholeFile(const std::string& path, const void* bytes, size_t size) {
    return FileWriter::ReplaceContents(path, bytes, size);
}
