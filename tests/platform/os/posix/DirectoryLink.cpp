/*
 * Makes `link` a symbolic link to `target`. It returns true only when symlink succeeds.
 */
#include "tests/platform/os/DirectoryLink.h"

#include <unistd.h>

bool MakeDirectoryLink(const std::string& target, const std::string& link) {
    return symlink(target.c_str(), link.c_str()) == 0;
}
