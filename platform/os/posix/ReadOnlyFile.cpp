/*
 * Reads a regular file through a POSIX descriptor held in m_handle, where -1 means closed. Open
 * closes any earlier file first; Read, Skip and GetLength return -1 on a closed object, and Close
 * and the destructor do nothing then.
 */
#include "platform/os/ReadOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

ReadOnlyFile::~ReadOnlyFile() {
    Close();
}

bool ReadOnlyFile::Open(const std::string& path) {
    Close();
    // Without O_NONBLOCK a named pipe would block the open until a writer comes.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return false;
    }
    struct stat info;
    // Anything other than a regular file, or one whose status cannot be read, is closed again and
    // reported as EISDIR.
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        errno = EISDIR;
        return false;
    }
    m_handle = descriptor;
    return true;
}

void ReadOnlyFile::Close() {
    if (m_handle >= 0) {
        close(m_handle);
        m_handle = -1;
    }
}

int64_t ReadOnlyFile::Read(void* destination, size_t count) {
    if (m_handle < 0) {
        return -1;
    }
    ssize_t result;
    // A read cut short by a signal is retried; 0 means end of file.
    do {
        result = read(m_handle, destination, count);
    } while (result < 0 && errno == EINTR);
    return result;
}

int64_t ReadOnlyFile::Skip(int64_t offset) {
    return m_handle < 0 ? -1 : lseek(m_handle, offset, SEEK_CUR);
}

int64_t ReadOnlyFile::GetLength() const {
    struct stat info;
    if (m_handle < 0 || fstat(m_handle, &info) != 0) {
        return -1;
    }
    return info.st_size;
}
