// SystemError.cpp: errno codes.
#include "platform/steam/workshop/SystemError.h"

#include <cerrno>
#include <cstring>

namespace steamlocal {

int SystemError::Last() {
    return errno;
}

std::string SystemError::Describe(int code) {
    return std::strerror(code);
}

bool SystemError::IsDiskFull(int code) {
    // EDQUOT, an exhausted user quota, is treated the same as a full device, so callers report
    // both alike.
    return code == ENOSPC || code == EDQUOT;
}

bool SystemError::IsMissing(int code) {
    return code == ENOENT;
}

}  // namespace steamlocal
