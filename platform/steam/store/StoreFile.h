// StoreFile.h: the few calls the store makes on files of its own outside SQLite. A link at a path
// is taken as it is, never followed.
#pragma once

#include <string>

namespace steamlocal {

class StoreFile {
public:
    // True when anything is at `path`, a link too.
    static bool Exists(const std::string& path);
    // Makes an empty file at `path`, readable and writable by this user only (on Windows through
    // the access list of its private folder); false (with `problem` saying why) when anything is
    // there already or the file cannot be made.
    static bool CreateEmpty(const std::string& path, std::string& problem);
    // Gives the file at `from` the name `to` in one step unless something has that name already;
    // true then too (another process was first). `from` may remain: Remove it afterwards.
    static bool PlaceUnlessTaken(const std::string& from, const std::string& to);
    static void Remove(const std::string& path);
    // True when this process may write the file at `path`, or add files to the folder there.
    static bool IsWritable(const std::string& path);
};

}  // namespace steamlocal
