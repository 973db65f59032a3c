/*
 * Wraps a directory descriptor and acts on entries relative to it with the *at calls, so names
 * resolve inside the opened directory even if its path changes later. A negative handle stands for
 * none: each method then fails or returns another empty handle. Children open with O_NOFOLLOW, so
 * a link in a child's place is refused. RemoveChild empties a directory through RemoveContents
 * before removing it.
 */
#include "platform/os/DirectoryHandle.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>
#include <utility>

namespace {
constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
}  // namespace

DirectoryHandle::~DirectoryHandle() {
    if (m_handle >= 0) {
        close(m_handle);
    }
}

DirectoryHandle DirectoryHandle::Open(const std::string& path) {
    return DirectoryHandle(open(path.c_str(), kDirectoryFlags));
}

DirectoryHandle DirectoryHandle::OpenChild(const char* name) const {
    return DirectoryHandle(m_handle < 0 ? -1 : openat(m_handle, name, kDirectoryFlags | O_NOFOLLOW));
}

DirectoryHandle DirectoryHandle::OpenOrCreateChild(const std::string& name) const {
    // An existing entry (EEXIST) is accepted here. OpenChild then refuses it unless it is a real
    // directory.
    if (m_handle < 0 || (mkdirat(m_handle, name.c_str(), 0700) != 0 && errno != EEXIST)) {
        return DirectoryHandle();
    }
    return OpenChild(name.c_str());
}

bool DirectoryHandle::RemoveChild(const std::string& name) const {
    const DirectoryHandle child = OpenChild(name.c_str());
    return child.IsOpen() && child.RemoveContents() && unlinkat(m_handle, name.c_str(), AT_REMOVEDIR) == 0;
}

bool DirectoryHandle::RemoveEntry(const std::string& name) const {
    if (m_handle < 0) {
        return false;
    }
    // A missing entry counts as removed. Any other failure, for example on a directory, falls
    // through to removing the directory with its contents.
    if (unlinkat(m_handle, name.c_str(), 0) == 0 || errno == ENOENT) {
        return true;
    }
    return RemoveChild(name);
}

bool DirectoryHandle::ReadNames(std::vector<std::string>& names) const {
    // The listing reads through a descriptor of its own, which closedir closes.
    const int listDescriptor = m_handle < 0 ? -1 : dup(m_handle);
    DIR* listing = listDescriptor < 0 ? nullptr : fdopendir(listDescriptor);
    if (listing == nullptr) {
        if (listDescriptor >= 0) {
            close(listDescriptor);
        }
        return false;
    }
    // A descriptor duplicated earlier shares the read position: start from the beginning.
    rewinddir(listing);
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    closedir(listing);
    return true;
}

bool DirectoryHandle::RenameChild(const std::string& from, const std::string& to) const {
    // RENAME_NOREPLACE makes the rename fail when to already exists, instead of replacing it.
    return m_handle >= 0 && renameat2(m_handle, from.c_str(), m_handle, to.c_str(), RENAME_NOREPLACE) == 0;
}
