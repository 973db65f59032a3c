// FileStart.cpp: O_NONBLOCK on the open, then fstat before reading.
#include "platform/steam/client/FileStart.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace steamlocal {

FileStart::Outcome FileStart::Read(const char* path, std::size_t limit, std::string& bytes) {
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer. O_NOCTTY stops a
    // terminal from becoming the controlling one.
    const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return Outcome::Missing;
    struct stat info {};
    bytes.assign(limit, '\0');
    ssize_t length = -1;
    // Only a regular file is read, with a single read of at most limit bytes.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        length = read(fd, bytes.data(), limit);
    close(fd);
    // A failed fstat, a failed read and a non-regular file all leave length at -1.
    if (length < 0)
        return Outcome::NotRegular;
    bytes.resize(static_cast<std::size_t>(length));
    return Outcome::Read;
}

}  // namespace steamlocal
