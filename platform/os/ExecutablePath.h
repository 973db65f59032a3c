// ExecutablePath: where the running program's executable file is.
//
// The program finds the resources it ships with from there, wherever it was started from.
#pragma once

#include <string>

class ExecutablePath {
public:
    // The absolute path of the executable, links resolved, with the program's separators ("/");
    // empty when the system cannot tell (on Linux, without /proc).
    static std::string Get();
};
