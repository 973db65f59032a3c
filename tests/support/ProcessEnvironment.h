// ProcessEnvironment: this process's environment variables, changed so that both getenv and the
// processes it starts see the change, and the variable that names the temporary directory.
#pragma once

#include <string>

namespace ProcessEnvironment {

// The variable from which the system's temporary directory is taken: TMPDIR on POSIX, TMP on
// Windows (GetTempPathW reads TMP first).
extern const char* const kTemporaryDirectoryVariable;

void Set(const std::string& name, const std::string& value);
void Remove(const std::string& name);

}  // namespace ProcessEnvironment
