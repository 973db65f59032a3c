// ContentFolder.h: one open folder of a content copy, and the system calls the copy makes in it.
//
// Entries are reached from an open folder by name and checked on what was opened, so a link put
// in place of an entry while a copy runs is seen as a link and never followed into a folder. A
// link is followed only by OpenLinkedFile, which answers the regular file it leads to when that
// file lies inside the folder the copy started from (its root). Calls that fail leave the
// system's code in SystemError::Last.
#pragma once

#include "platform/steam/workshop/FileDescriptor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace steamlocal {

struct ContentEntry {
    enum class Kind { Folder, File, Link, Other };
    std::string name;
    Kind kind = Kind::Other;  // the entry itself: a link is a Link, whatever it leads to
};

// A file opened to read: open when kind is File.
struct ContentFile {
    FileDescriptor descriptor;
    ContentEntry::Kind kind = ContentEntry::Kind::File;
    std::uint64_t size = 0;
};

class ContentFolder {
public:
    ContentFolder() = default;

    // The folder at path, a link on the way followed; it is the root of the folders opened from it.
    static ContentFolder Open(const std::string& path);
    // Makes the folder at path, which must not exist, private to the user, and opens it.
    static ContentFolder Create(const std::string& path);
    // The file at path to read, a link followed; kind says what was found when it is no
    // regular file. Never waits (a pipe opened to read would wait for a writer).
    static ContentFile OpenToRead(const std::string& path);
    // Creates the file at path to write, private to the user; never through a link, never over
    // an existing file.
    static FileDescriptor CreateToWrite(const std::string& path);

    bool IsOpen() const { return m_handle.IsOpen(); }

    // The entries inside, without "." and ".."; 0, or the system's error code with the name of
    // the entry that could not be examined (empty when the folder could not be read).
    int List(std::vector<ContentEntry>& entries, std::string& failedName) const;
    // The folder name inside this one; not open when a link or anything else is in its place.
    ContentFolder OpenFolder(const std::string& name) const;
    ContentFolder CreateFolder(const std::string& name) const;
    // The regular file name inside this one, never through a link: kind Link when a link is
    // there (found only now), Other for anything but a regular file.
    ContentFile OpenChildFile(const std::string& name) const;
    // Creates name inside this one to write, with the owner's permissions of `source`.
    FileDescriptor CreateChildFile(const std::string& name, const FileDescriptor& source) const;
    // Called on the root: the regular file that the link at `relative` (a path below the root,
    // "/" between names) leads to, when that file lies inside the root; not open otherwise.
    ContentFile OpenLinkedFile(const std::string& relative) const;

private:
    explicit ContentFolder(FileDescriptor handle, std::string path = {}, std::string location = {},
                           std::string root = {})
        : m_handle(std::move(handle)),
          m_path(std::move(path)),
          m_location(std::move(location)),
          m_root(std::move(root)) {}

    FileDescriptor m_handle;
    // Windows reaches entries by path, and checks that each opened entry is where the system
    // resolved the folder to be (the folder is held open, so it cannot be moved or replaced
    // meanwhile) and below where it resolved the root to be.
    std::string m_path;
    std::string m_location;
    std::string m_root;
};

}  // namespace steamlocal
