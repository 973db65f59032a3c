/*
 * Reads the current directory, which is empty when getcwd fails (as for a path over PATH_MAX), and
 * changes it with chdir.
 */
#include "platform/os/WorkingDirectory.h"

#include <unistd.h>

#include <climits>

std::string WorkingDirectory::Get() {
    char buffer[PATH_MAX];
    if (!getcwd(buffer, sizeof(buffer))) {
        return std::string();
    }
    return buffer;
}

bool WorkingDirectory::Set(const std::string& path) {
    return chdir(path.c_str()) == 0;
}
