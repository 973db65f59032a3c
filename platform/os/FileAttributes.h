// FileAttributes: what exists at a path and whether it is read-only.
//
// Symbolic links are followed. A file is read-only when nobody may write it by its permission
// bits (the owner, group and others write bits are all clear); this does not depend on who asks,
// so it holds for the superuser too. On Windows it is the file's read-only attribute, and links
// (symbolic links, junctions) are followed as well. Queries on a missing path answer false.
#pragma once

#include <string>

class FileAttributes {
public:
    // True when a file, directory or anything else exists at the path.
    static bool Exists(const std::string& path);

    static bool IsDirectory(const std::string& path);

    // True for a regular file only: not a directory, FIFO, socket or device. Opens nothing.
    static bool IsRegularFile(const std::string& path);

    static bool IsReadOnly(const std::string& path);

    // Gives the owner write permission; false when the path is missing or cannot be changed.
    static bool ClearReadOnly(const std::string& path);

    // Takes every write permission away; false when the path is missing or cannot be changed.
    static bool SetReadOnly(const std::string& path);
};
