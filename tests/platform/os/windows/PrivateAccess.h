// PrivateAccess: what the access list of a file or folder allows, for tests of private folders.
#pragma once

#include <string>

// True when only the user running the tests may use the path: its access list allows that user and
// nobody else but the system itself (which Wine always lists).
bool OnlyTheUserMayUse(const std::string& path);

// Gives everyone full control of the path, as a folder made by someone careless would have.
bool AllowEveryone(const std::string& path);
