// Unwritable.cpp: the mode bits, and for the superuser (who ignores them) the file system's
// immutable flag.
#include "tests/platform/steam/client/Unwritable.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file system's immutable flag, which stops even the superuser from writing.
bool SetImmutable(const std::string& path, bool immutable) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool changed = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    changed = changed && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        close(fd);
    return changed;
}

// Makes a file unwritable, even for the superuser (who ignores permission bits), or writable again.
// An immutable file takes no new permission bits, so the bits change while the flag is off.
}  // namespace

bool SetUnwritable(const std::string& path, bool unwritable) {
    const bool superuser = geteuid() == 0;
    if (!unwritable && superuser && !SetImmutable(path, false))
        return false;
    if (chmod(path.c_str(), unwritable ? 0400 : 0600) != 0)
        return false;
    return !(unwritable && superuser) || SetImmutable(path, true);
}
