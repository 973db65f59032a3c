// What a directory handle does the same way on every system; the system calls are in posix/ and
// windows/.
#include "platform/os/DirectoryHandle.h"

#include <utility>

DirectoryHandle::DirectoryHandle(DirectoryHandle&& other) noexcept
    : m_handle(std::exchange(other.m_handle, kNoNativeHandle)) {}

DirectoryHandle& DirectoryHandle::operator=(DirectoryHandle&& other) noexcept {
    if (this != &other) {
        DirectoryHandle old(std::move(*this));
        m_handle = std::exchange(other.m_handle, kNoNativeHandle);
    }
    return *this;
}

bool DirectoryHandle::RemoveContents() const {
    std::vector<std::string> names;
    if (!ReadNames(names)) {
        return false;
    }
    bool removedAll = true;
    for (const std::string& name : names) {
        removedAll = RemoveEntry(name) && removedAll;
    }
    return removedAll;
}

std::vector<std::string> DirectoryHandle::ListNames() const {
    std::vector<std::string> names;
    ReadNames(names);
    return names;
}
