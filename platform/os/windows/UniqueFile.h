// UniqueFile.h: a new file whose name is a given beginning and six characters no other file has,
// as mkstemp makes them on POSIX.
#pragma once

#include <windows.h>

#include <string>

// Creates the file (open for writing) and puts its path in path; INVALID_HANDLE_VALUE, with the
// system's error, when none could be made.
HANDLE CreateUniqueFile(const std::string& beginning, std::string& path);
