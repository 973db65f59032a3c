// ExecutablePath.cpp: the kernel's link to the executable that this process runs.
#include "platform/os/ExecutablePath.h"

#include <unistd.h>

#include <climits>

std::string ExecutablePath::Get() {
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer));
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof(buffer))
        return std::string();
    return std::string(buffer, static_cast<std::size_t>(length));
}
