// StoreFile.cpp: lstat, open with O_EXCL | O_NOFOLLOW, and link, which never replaces a name.
#include "platform/steam/store/StoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace steamlocal {

bool StoreFile::Exists(const std::string& path) {
    struct stat info {};
    // lstat examines the name itself, so a dangling symbolic link still counts as existing.
    return lstat(path.c_str(), &info) == 0;
}

bool StoreFile::CreateEmpty(const std::string& path, std::string& problem) {
    // O_CREAT with O_EXCL fails when anything, a link included, already holds the name, so an
    // existing file is never opened or truncated.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    close(fd);
    return true;
}

bool StoreFile::PlaceUnlessTaken(const std::string& from, const std::string& to) {
    // link fails with EEXIST instead of replacing the name, and that case also counts as success:
    // whichever file got the name first keeps it. `from` keeps its own name either way.
    return link(from.c_str(), to.c_str()) == 0 || errno == EEXIST;
}

void StoreFile::Remove(const std::string& path) {
    unlink(path.c_str());
}

bool StoreFile::IsWritable(const std::string& path) {
    return access(path.c_str(), W_OK) == 0;
}

}  // namespace steamlocal
