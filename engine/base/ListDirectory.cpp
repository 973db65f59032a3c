/*
 * Lists a folder by recursing through `ListFolder`, which shares one `Listing` holding the flags,
 * the wildcards split from the ";" pattern string, and the growing result. Each folder is read
 * through the platform `Directory` API. Entries are filtered by kind and wildcard, and with
 * `LIST_RECURSIVE` each non-link subdirectory is listed after the folder's own entries.
 */
#include "engine/base/ListDirectory.h"

#include "engine/base/Explode.h"
#include "engine/base/Paths.h"
#include "engine/base/Wildcards.h"
#include "platform/os/Directory.h"
#include "platform/os/FileAttributes.h"

namespace {
struct Listing {
    int flags;
    std::vector<std::string> wildcards;
    std::vector<ListDirectoryEntry> result;
};

void ListFolder(const std::string& folder, Listing& listing) {
    std::string path = folder;
    // A path without a trailing separator must name a directory or nothing is listed. An empty
    // path goes to `Directory::List` as it stands.
    if (!path.empty() && !IsPathSeparator(path.back())) {
        if (!FileAttributes::IsDirectory(path)) {
            return;
        }
        // The system's own separator: a Windows "\\?\" folder, kept as it is, knows no other.
        path = JoinPath(path, "");
    }
    std::vector<DirectoryEntry> entries;
    if (!Directory::List(path, entries)) {
        return;
    }
    // The prefix uses "/" separators, so result paths and wildcard matching all see one form.
    const std::string prefix = NormalizePathSeparators(path);
    std::vector<std::string> subdirectories;
    for (const DirectoryEntry& entry : entries) {
        // This also skips "." and "..".
        if (entry.name[0] == '.') {
            continue;
        }
        ListDirectoryEntry listed{prefix + entry.name, entry.isDirectory};
        // Subdirectories are collected whatever the filters say, so `LIST_NO_DIRECTORIES` or a
        // wildcard that excludes a folder still lets recursion reach that folder's contents.
        if (entry.isDirectory && !entry.isLink) {
            subdirectories.push_back(listed.path);
        }
        const int leftOut = entry.isDirectory ? LIST_NO_DIRECTORIES : LIST_NO_FILES;
        if (!(listing.flags & leftOut) && MatchesAnyWildcard(listed.path, listing.wildcards)) {
            listing.result.push_back(std::move(listed));
        }
    }
    if (listing.flags & LIST_RECURSIVE) {
        for (const std::string& subdirectory : subdirectories) {
            ListFolder(subdirectory, listing);
        }
    }
}
}  // namespace

std::vector<ListDirectoryEntry> ListDirectory(const std::string& folder, int flags, const std::string& patterns) {
    Listing listing{flags, Explode(patterns.c_str(), ";"), {}};
    ListFolder(NormalizePathSeparators(folder), listing);
    return std::move(listing.result);
}
