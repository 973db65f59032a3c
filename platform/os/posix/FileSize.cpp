#include "platform/os/FileSize.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<uint64_t> FileSize::Of(const std::string& path) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat info;
    const bool known = fstat(descriptor, &info) == 0;
    close(descriptor);
    if (!known) {
        return std::nullopt;
    }
    return static_cast<uint64_t>(info.st_size);
}
