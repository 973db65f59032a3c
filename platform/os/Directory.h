// Directory: creating one directory and listing the entries of one.
//
// Create makes a single directory (its parent must exist). List returns the entries in the
// order the file system gives them, without "." and "..": an entry is a directory when the
// path it names is one, a symbolic link included, and links are marked so that a recursive
// walk can avoid cycles. A directory that cannot be read lists as empty and List returns false.
#pragma once

#include <string>
#include <vector>

struct DirectoryEntry {
    std::string name;
    bool isDirectory = false;
    bool isLink = false;
};

class Directory {
public:
    // Creates the directory with permissions 0777 less the process's umask; false when it
    // could not be created (it exists already, the parent is missing, no permission).
    static bool Create(const std::string& path);

    // Creates a directory only the current user may enter (0700; on Windows an access list that
    // allows the user alone).
    static bool CreatePrivate(const std::string& path);

    static bool List(const std::string& path, std::vector<DirectoryEntry>& entries);
};
