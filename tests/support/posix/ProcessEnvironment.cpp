/*
 * Wraps setenv, which replaces any existing value, and unsetenv; TMPDIR names the temporary
 * directory.
 */
#include "tests/support/ProcessEnvironment.h"

#include <cstdlib>

namespace ProcessEnvironment {

const char* const kTemporaryDirectoryVariable = "TMPDIR";

void Set(const std::string& name, const std::string& value) {
    setenv(name.c_str(), value.c_str(), 1);
}

void Remove(const std::string& name) {
    unsetenv(name.c_str());
}

}  // namespace ProcessEnvironment
