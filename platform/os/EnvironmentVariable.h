// EnvironmentVariable: reads and changes this process's environment, in UTF-8 on every system.
//
// Windows keeps the environment in UTF-16; the C library's narrow copy there is in the ANSI code
// page, so a value outside it would come back garbled through getenv. Changes made here are seen by
// child processes started afterwards and by getenv in this process.
#pragma once

#include <optional>
#include <string>

class EnvironmentVariable {
public:
    // The value, or nothing when the variable is not set.
    static std::optional<std::string> Get(const std::string& name);
    // The value, or empty when the variable is not set.
    static std::string GetOrEmpty(const std::string& name) { return Get(name).value_or(std::string()); }
    // False when the system refuses (a name with '=' in it, no memory). Windows holds no empty
    // values: there an empty value unsets the variable.
    static bool Set(const std::string& name, const std::string& value);
    static bool Unset(const std::string& name);
};
