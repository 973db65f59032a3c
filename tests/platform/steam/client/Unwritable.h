// Unwritable.h: makes a file unwritable for this process, or writable again.
#pragma once

#include <string>

// False when the file's protection could not be changed.
bool SetUnwritable(const std::string& path, bool unwritable);
