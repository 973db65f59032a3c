// DirectoryHandle: an open directory whose entries are reached through it, never through a link.
//
// A path is resolved once, when the first handle is opened; from there on every directory is
// reached by name from an open one, and a symbolic link where a directory is expected is refused
// (on Windows any reparse point: a symbolic link or a junction). So a walk that starts in a
// directory only the user can write cannot be led elsewhere by a link planted further down. Names
// are single entries, without "/". The directory is closed with the handle.
#pragma once

#include "platform/os/NativeHandle.h"

#include <string>
#include <vector>

class DirectoryHandle {
public:
    DirectoryHandle() = default;
    ~DirectoryHandle();
    DirectoryHandle(DirectoryHandle&& other) noexcept;
    DirectoryHandle& operator=(DirectoryHandle&& other) noexcept;
    DirectoryHandle(const DirectoryHandle&) = delete;
    DirectoryHandle& operator=(const DirectoryHandle&) = delete;

    // The directory at path (a link there is followed); not open when there is none.
    static DirectoryHandle Open(const std::string& path);
    bool IsOpen() const { return m_handle >= 0; }

    // The directory name inside this one, created (mode 0700) when missing; not open when it
    // cannot be made, or when a link or anything but a directory is in its place.
    DirectoryHandle OpenOrCreateChild(const std::string& name) const;

    // Removes everything inside, descending into subdirectories without following links (a link
    // is removed, never what it points to). False when something could not be removed.
    bool RemoveContents() const;
    // Removes the directory name inside this one with everything in it (see RemoveContents).
    bool RemoveChild(const std::string& name) const;
    // Removes the entry name inside this one: a file or link, or a directory with everything in
    // it. True when it is gone, also when there was none.
    bool RemoveEntry(const std::string& name) const;
    // The names of the entries inside, without "." and "..", in no particular order; empty when
    // the directory cannot be read.
    std::vector<std::string> ListNames() const;
    // Gives the entry from the name to, in this directory. False when from is missing or an entry
    // named to exists already (it is never replaced).
    bool RenameChild(const std::string& from, const std::string& to) const;

private:
    explicit DirectoryHandle(NativeHandle handle) : m_handle(handle) {}
    DirectoryHandle OpenChild(const char* name) const;
    // Appends the names of the entries inside; false when the directory cannot be read.
    bool ReadNames(std::vector<std::string>& names) const;

    NativeHandle m_handle = kNoNativeHandle;
};
