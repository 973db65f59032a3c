/*
 * Reads, sets and removes environment variables. Get tells a variable set to the empty string from
 * an unset one, and Set overwrites an existing value.
 */
#include "platform/os/EnvironmentVariable.h"

#include <cstdlib>

std::optional<std::string> EnvironmentVariable::Get(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

bool EnvironmentVariable::Set(const std::string& name, const std::string& value) {
    return setenv(name.c_str(), value.c_str(), 1) == 0;
}

bool EnvironmentVariable::Unset(const std::string& name) {
    return unsetenv(name.c_str()) == 0;
}
