// UniqueDirectory: a new directory for a test's files under the system's temporary directory.
#pragma once

#include <string>

// Makes a directory named prefix and six random characters inside the temporary directory and
// returns its absolute path; this call made it, so no other test or process is using it. Empty
// when none could be made.
std::string MakeUniqueDirectory(const std::string& prefix);
