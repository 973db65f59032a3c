// ListDirectory: the entries of a folder, optionally recursive, filtered by kind and wildcards.
#pragma once

#include <string>
#include <vector>

enum ListDirectoryFlags {
    LIST_RECURSIVE = 1,       // descend into subdirectories (not into linked ones)
    LIST_NO_FILES = 2,        // leave files out
    LIST_NO_DIRECTORIES = 4,  // leave directories out
};

struct ListDirectoryEntry {
    std::string path;
    bool isDirectory = false;
};

// Entries whose name begins with "." are skipped. Each entry's path is the folder path (with "/"
// separators) followed by its name. The pattern list holds wildcards separated by ";", each
// matched against the whole path ("*.def" matches in subfolders too); an empty list matches
// everything. A folder's own entries come in the system's order, followed by the entries of each
// subdirectory in turn. A folder that cannot be listed gives no entries.
std::vector<ListDirectoryEntry> ListDirectory(const std::string& folder, int flags, const std::string& patterns);
