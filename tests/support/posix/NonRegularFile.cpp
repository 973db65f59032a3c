/*
 * A FIFO serves as the non-regular file, and /dev/zero as the device.
 */
#include "tests/support/NonRegularFile.h"

#include <sys/stat.h>

bool MakeNonRegularFile(const std::string& path) {
    return mkfifo(path.c_str(), 0600) == 0;
}

std::string DevicePath() {
    return "/dev/zero";
}
