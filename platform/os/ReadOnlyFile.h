// ReadOnlyFile: a regular file open for reading, closed with the object.
//
// Only regular files open: a directory, a device or a named pipe is refused (errno EISDIR; on
// Windows ERROR_DIRECTORY_NOT_SUPPORTED), and opening never waits for the writer of a named pipe.
// Others may read, write, rename or remove the file while it is open. Reads go on where the last
// one ended.
#pragma once

#include "platform/os/NativeHandle.h"

#include <cstddef>
#include <cstdint>
#include <string>

class ReadOnlyFile {
public:
    ReadOnlyFile() = default;
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // Closes what was open, then opens the file at path; false when it is missing, unreadable or
    // not a regular file.
    bool Open(const std::string& path);
    bool IsOpen() const { return m_handle >= 0; }
    void Close();

    // Reads up to count bytes: the number read, 0 at the end of the file, -1 on an error or when
    // nothing is open.
    int64_t Read(void* destination, size_t count);

    // Moves the read position by offset from where it is: the new position, or -1.
    int64_t Skip(int64_t offset);

    // The file's length in bytes, or -1 when nothing is open.
    int64_t GetLength() const;

private:
    NativeHandle m_handle = kNoNativeHandle;
};
