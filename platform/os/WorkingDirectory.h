// WorkingDirectory: the process's current directory.
//
// Relative paths everywhere in the program are resolved against it.
#pragma once

#include <string>

class WorkingDirectory {
public:
    // The absolute path without a trailing "/" (just "/" at the root); empty when it cannot be
    // read (for example when it was removed).
    static std::string Get();

    // False when the path is not a directory that can be entered.
    static bool Set(const std::string& path);
};
