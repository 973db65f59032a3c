/*
 * Creates directories, with mkdir's mode reduced by the umask, and lists entries other than "."
 * and "..". Each entry's kind comes from the listing or, when the listing gives none, from lstat
 * and stat.
 */
#include "platform/os/Directory.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstring>

namespace {
void ReadKind(const std::string& directory, const dirent& record, DirectoryEntry& entry) {
    // A link is resolved by stat, so a link to a directory gets both isLink and isDirectory.
    if (record.d_type != DT_UNKNOWN && record.d_type != DT_LNK) {
        entry.isDirectory = record.d_type == DT_DIR;
        return;
    }
    const std::string path = directory + "/" + record.d_name;
    struct stat info;
    entry.isLink = lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
    entry.isDirectory = stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
}  // namespace

bool Directory::Create(const std::string& path) {
    return mkdir(path.c_str(), 0777) == 0;
}

bool Directory::CreatePrivate(const std::string& path) {
    return mkdir(path.c_str(), 0700) == 0;
}

bool Directory::List(const std::string& path, std::vector<DirectoryEntry>& entries) {
    entries.clear();
    DIR* directory = opendir(path.empty() ? "." : path.c_str());
    if (!directory) {
        return false;
    }
    while (const dirent* record = readdir(directory)) {
        if (std::strcmp(record->d_name, ".") == 0 || std::strcmp(record->d_name, "..") == 0) {
            continue;
        }
        DirectoryEntry entry;
        entry.name = record->d_name;
        // An empty path lists the working directory, so the paths built for stat start with "./".
        ReadKind(path.empty() ? "." : path, *record, entry);
        entries.push_back(std::move(entry));
    }
    closedir(directory);
    return true;
}
