/*
 * Builds and prepares each item's upload folder inside the private temporary directory. GetPath
 * only computes the path. PrepareWithMap walks down from the temporary directory by descriptor,
 * creating "BrixWorkshopUploader" and the item's folder with mode 0700 when they are absent and
 * refusing a link at either level. It then empties the item's folder recursively, closes every
 * descriptor and copies the map in by path under its own file name.
 */
#include "uploader/UploadFolder.h"

#include "platform/os/FileCopy.h"
#include "platform/os/TemporaryDirectory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <string_view>

namespace {
// Opens (creating when missing) the directory name inside parentFd, refusing links.
int OpenOrCreateDirectory(int parentFd, const char* name) {
    // EEXIST is accepted so an existing folder is reused; the openat below then fails when that
    // entry is a symbolic link (O_NOFOLLOW) or not a directory (O_DIRECTORY).
    if (mkdirat(parentFd, name, 0700) != 0 && errno != EEXIST)
        return -1;
    return openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Removes everything inside the directory, descending into subdirectories without following links.
bool EmptyDirectory(int directoryFd) {
    // fdopendir takes over the descriptor it is given and closedir closes it, so the duplicate
    // keeps directoryFd open for unlinkat below and for the caller's own close.
    int listFd = dup(directoryFd);
    if (listFd < 0)
        return false;
    DIR* directory = fdopendir(listFd);
    if (!directory) {
        close(listFd);
        return false;
    }
    bool emptied = true;
    while (dirent* entry = readdir(directory)) {
        std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // Unlinking first removes files and links alike (the link itself, never its target); only
        // a directory fails here and is then emptied and removed.
        if (unlinkat(directoryFd, entry->d_name, 0) == 0)
            continue;
        int childFd = openat(directoryFd, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        bool removed = childFd >= 0 && EmptyDirectory(childFd);
        if (childFd >= 0)
            close(childFd);
        // Once any entry fails, emptied stays false, but the loop still goes on removing the
        // remaining entries.
        emptied = removed && unlinkat(directoryFd, entry->d_name, AT_REMOVEDIR) == 0 && emptied;
    }
    closedir(directory);
    return emptied;
}

std::string FileNameOf(const std::string& path) {
    // Both separators count, e.g. "maps/a\\b.map" gives "b.map"; a path ending in a separator
    // gives "", which PrepareWithMap refuses.
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

std::string UploadFolder::GetPath(uint64_t publishedFileId) {
    std::string temporary = TemporaryDirectory::GetPath();
    if (temporary.empty())
        return {};
    // For id 42 this gives the temporary path followed by "BrixWorkshopUploader/42/".
    return temporary + "BrixWorkshopUploader/" + std::to_string(publishedFileId) + "/";
}

std::string UploadFolder::PrepareWithMap(uint64_t publishedFileId, const std::string& mapPath) {
    std::string folder = GetPath(publishedFileId);
    std::string name = FileNameOf(mapPath);
    if (folder.empty() || name.empty())
        return {};
    int temporaryFd = open(TemporaryDirectory::GetPath().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int uploadsFd = temporaryFd < 0 ? -1 : OpenOrCreateDirectory(temporaryFd, "BrixWorkshopUploader");
    int itemFd = uploadsFd < 0 ? -1 : OpenOrCreateDirectory(uploadsFd, std::to_string(publishedFileId).c_str());
    // ready holds only when all three opens and the emptying succeeded; a -1 at any level skips
    // every later step.
    bool ready = itemFd >= 0 && EmptyDirectory(itemFd);
    for (int fd : {itemFd, uploadsFd, temporaryFd})
        if (fd >= 0)
            close(fd);
    if (!ready || !FileCopy::CopyReplacingTarget(mapPath, folder + name))
        return {};
    return folder;
}
