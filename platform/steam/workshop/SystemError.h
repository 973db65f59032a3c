// SystemError.h: the error codes of the system's file calls (errno, on Windows GetLastError),
// as the copies report them.
#pragma once

#include <string>

namespace steamlocal {

class SystemError {
public:
    // The code the calling thread's last failed call left.
    static int Last();
    // The system's text for the code, e.g. "No such file or directory".
    static std::string Describe(int code);
    static bool IsDiskFull(int code);
    static bool IsMissing(int code);
};

}  // namespace steamlocal
