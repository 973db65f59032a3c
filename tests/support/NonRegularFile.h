// NonRegularFile: makes, at a path, something that is no regular file and that a careless open
// would trip on: a FIFO on POSIX (opening it waits for a writer that never comes); on Windows,
// whose file system holds no FIFO, a folder. DevicePath names a device that is always there: one
// whose reading never ends on POSIX (/dev/zero), the null device on Windows (NUL).
#pragma once

#include <string>

// True once it is there.
bool MakeNonRegularFile(const std::string& path);

std::string DevicePath();
