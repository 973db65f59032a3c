// DirectoryLink: makes a link to a directory, the kind the system's users make without privileges.
//
// On POSIX a symbolic link; on Windows a junction (a mount-point reparse point), which needs no
// privilege, unlike a symbolic link there.
#pragma once

#include <string>

// True when link now names a link to the directory target (an absolute path).
bool MakeDirectoryLink(const std::string& target, const std::string& link);
