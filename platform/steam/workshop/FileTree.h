// FileTree.h: files and folders by path, as submissions, staging and installs handle them.
//
// Paths are UTF-8; on Windows they may be longer than 260 characters. Calls that fail leave the
// system's code in SystemError::Last, or say why in `error`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace steamlocal {

class FileTree {
public:
    enum class Kind { Folder, File, Link, Other };
    enum class Links { Follow, Keep };
    struct Entry {
        Kind kind = Kind::Other;
        std::uint64_t size = 0;  // of a file
    };

    // What is at path; a link there is followed, or with Links::Keep answers Kind::Link. Nothing
    // when nothing is there or it cannot be examined.
    static std::optional<Entry> Examine(const std::string& path, Links links);
    // Makes one folder, private to the user; false when it exists already or cannot be made.
    static bool MakeFolder(const std::string& path);
    // Renames a file or folder; `to` must not exist.
    static bool Move(const std::string& from, const std::string& to, std::string& error);
    // Removes path with everything below it; a link is removed, never what it leads to. True
    // when nothing is left there, also when nothing was.
    static bool Remove(const std::string& path, std::string& error);
};

}  // namespace steamlocal
