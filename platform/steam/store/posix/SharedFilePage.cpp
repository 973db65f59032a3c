// SharedFilePage.cpp: a MAP_SHARED mapping of the file's first page.
#include "platform/steam/store/SharedFilePage.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace steamlocal {

void* SharedFilePage::Map(const std::string& path, std::string& problem) {
    // Opens read-write and creates the file with owner-only permissions when it is missing;
    // O_NOFOLLOW makes the open fail when the last name is a symbolic link.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        problem = std::strerror(errno);
        return nullptr;
    }
    struct stat info {};
    const bool sized =
        fstat(fd, &info) == 0 && (static_cast<std::size_t>(info.st_size) >= k_size || ftruncate(fd, k_size) == 0);
    void* mapping = sized ? mmap(nullptr, k_size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
    // errno is saved before close can change it; the mapping stays valid after the descriptor is
    // closed.
    const int error = errno;
    close(fd);
    if (mapping == MAP_FAILED) {
        problem = std::strerror(error);
        return nullptr;
    }
    return mapping;
}

void SharedFilePage::Unmap(void* page) {
    munmap(page, k_size);
}

}  // namespace steamlocal
