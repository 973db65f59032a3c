/*
 * Gives a per-user scratch directory named after the effective user id, under TMPDIR or /tmp. The
 * directory is made with mode 0700 if absent, then checked for the owner and stripped of group and
 * other access. Any failure yields an empty string, and success yields a path ending in a slash.
 */
#include "platform/os/TemporaryDirectory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {
std::string GetBaseDirectory() {
    const char* configured = std::getenv("TMPDIR");
    // Only an absolute TMPDIR is used, with trailing slashes dropped but a lone "/" kept;
    // "/var/tmp//" becomes "/var/tmp".
    if (configured && configured[0] == '/') {
        std::string base = configured;
        while (base.size() > 1 && base.back() == '/') {
            base.pop_back();
        }
        return base;
    }
    return "/tmp";
}

// Opens the directory without following a link and checks that it belongs to this user.
bool IsPrivateDirectoryOfUser(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    struct stat info;
    bool usable = fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
    if (usable && (info.st_mode & 077) != 0) {
        usable = fchmod(descriptor, 0700) == 0;
    }
    close(descriptor);
    return usable;
}
}  // namespace

std::string TemporaryDirectory::GetPath() {
    std::string base = GetBaseDirectory();
    // A base of "/" gives "/tessel-1000" for user 1000, not a double slash.
    const std::string path = (base == "/" ? "" : base) + "/tessel-" + std::to_string(geteuid());
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return std::string();
    }
    if (!IsPrivateDirectoryOfUser(path)) {
        return std::string();
    }
    return path + "/";
}
