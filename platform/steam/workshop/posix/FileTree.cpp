// FileTree.cpp: stat, mkdir and std::filesystem.
#include "platform/steam/workshop/FileTree.h"

#include <sys/stat.h>
#include <filesystem>
#include <system_error>

namespace steamlocal {

namespace fs = std::filesystem;

// With Links::Follow, stat reports a symbolic link's target; otherwise lstat reports the link
// itself. Only in the lstat case can S_ISLNK be true. A socket, pipe or device keeps the Entry
// exactly as it was default-constructed.
std::optional<FileTree::Entry> FileTree::Examine(const std::string& path, Links links) {
    struct stat info {};
    if ((links == Links::Follow ? stat(path.c_str(), &info) : lstat(path.c_str(), &info)) != 0)
        return std::nullopt;
    Entry entry;
    if (S_ISLNK(info.st_mode))
        entry.kind = Kind::Link;
    else if (S_ISDIR(info.st_mode))
        entry.kind = Kind::Folder;
    else if (S_ISREG(info.st_mode))
        entry = Entry{Kind::File, static_cast<std::uint64_t>(info.st_size)};
    return entry;
}

bool FileTree::MakeFolder(const std::string& path) {
    // Mode 0700 gives only the owner read, write and search rights. The process umask can narrow
    // this further.
    return mkdir(path.c_str(), 0700) == 0;
}

bool FileTree::Move(const std::string& from, const std::string& to, std::string& error) {
    std::error_code code;
    fs::rename(from, to, code);
    if (code)
        error = code.message();
    return !code;
}

bool FileTree::Remove(const std::string& path, std::string& error) {
    std::error_code code;
    // remove_all on a path that does not exist removes nothing and sets no error code, so Remove
    // succeeds on it.
    fs::remove_all(path, code);
    if (code)
        error = code.message();
    return !code;
}

}  // namespace steamlocal
