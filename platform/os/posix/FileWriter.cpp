/*
 * Replaces a file's contents atomically. The bytes go into a new sibling file made by mkstemp,
 * which takes the old file's permissions (or the umask's default for a new file) and is renamed
 * over the target. Readers therefore see the old or the new contents whole. A link is resolved
 * first, so the file it points to is replaced, not the link. RemoveInterruptedWrites deletes
 * siblings left by writes stopped before their rename.
 */
#include "platform/os/FileWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {
// A new file is named after its target, this mark and the six characters mkstemp picks.
const char kNewFileMark[] = ".write-";
const char kUniqueCharacters[] = "XXXXXX";

// The path that is really written: the file a link points to, or the path itself.
std::string ResolveTarget(const std::string& path) {
    char resolved[PATH_MAX];
    struct stat info;
    if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode) && realpath(path.c_str(), resolved)) {
        return resolved;
    }
    return path;
}

mode_t GetModeForNewFile() {
    // The umask can only be read by setting it, so it is set to 0 and restored at once. For
    // example, mask 022 gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int descriptor, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = write(descriptor, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}
}  // namespace

bool FileWriter::ReplaceContents(const std::string& path, const void* bytes, size_t size) {
    const std::string target = ResolveTarget(path);
    struct stat existing;
    const mode_t mode = stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : GetModeForNewFile();

    std::string temporaryPath = target + kNewFileMark + kUniqueCharacters;
    const int descriptor = mkstemp(temporaryPath.data());
    if (descriptor < 0) {
        return false;
    }
    bool written = WriteAll(descriptor, static_cast<const char*>(bytes), size) && fchmod(descriptor, mode) == 0;
    // The errno of a failed write or fchmod is kept here, because close and unlink may change it.
    int savedError = errno;
    written = close(descriptor) == 0 && written;
    if (written && rename(temporaryPath.c_str(), target.c_str()) == 0) {
        return true;
    }
    if (written) {
        savedError = errno;
    }
    unlink(temporaryPath.c_str());
    errno = savedError;
    return false;
}

int FileWriter::RemoveInterruptedWrites(const std::string& path) {
    const std::string target = ResolveTarget(path);
    const size_t slash = target.find_last_of('/');
    // The folder keeps its trailing slash: "/a/b.txt" gives folder "/a/" and prefix
    // "b.txt.write-".
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string prefix = target.substr(slash + 1) + kNewFileMark;
    // sizeof counts the terminating zero, hence the - 1. A match is the prefix plus exactly six
    // characters.
    const size_t nameLength = prefix.size() + sizeof kUniqueCharacters - 1;
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) {
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name.size() == nameLength && name.compare(0, prefix.size(), prefix) == 0 &&
            unlinkat(dirfd(listing), entry->d_name, 0) == 0) {
            ++removed;
        }
    }
    closedir(listing);
    return removed;
}
