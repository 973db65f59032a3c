// ContentFolder.cpp: directory descriptors, so no path is looked up twice.
#include "platform/steam/workshop/ContentFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <memory>

namespace steamlocal {

namespace {

// Opening never waits: a FIFO or a device opened for reading may block until a writer comes,
// which would hang the upload worker. Only regular files are read after the open.
constexpr int k_readFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
// O_NOFOLLOW makes opening a link as a folder fail, instead of entering what the link leads to.
constexpr int k_folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// O_EXCL fails when anything, a link included, already has the name, so a copy never writes into
// an existing file.
constexpr int k_createFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

// What an opened file is; the descriptor is kept only for a regular file.
ContentFile Examined(FileDescriptor descriptor) {
    ContentFile file;
    struct stat info {};
    // A descriptor that is not open answers a default ContentFile. An open one that is not a
    // regular file answers Other and is closed when `descriptor` goes out of scope.
    if (!descriptor.IsOpen())
        return file;
    if (fstat(descriptor.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        file.kind = ContentEntry::Kind::Other;
        return file;
    }
    file.descriptor = std::move(descriptor);
    file.size = static_cast<std::uint64_t>(info.st_size);
    return file;
}

ContentEntry::Kind KindOf(mode_t mode) {
    if (S_ISLNK(mode))
        return ContentEntry::Kind::Link;
    if (S_ISDIR(mode))
        return ContentEntry::Kind::Folder;
    return S_ISREG(mode) ? ContentEntry::Kind::File : ContentEntry::Kind::Other;
}

}  // namespace

ContentFolder ContentFolder::Open(const std::string& path) {
    // The root is opened without O_NOFOLLOW, so a path whose last part links to a folder is
    // accepted here. Create does not accept such a path.
    return ContentFolder(FileDescriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
}

ContentFolder ContentFolder::Create(const std::string& path) {
    // mkdir fails when the name already exists, so Create only answers a folder it has just made.
    if (mkdir(path.c_str(), 0700) != 0)
        return {};
    return ContentFolder(FileDescriptor(open(path.c_str(), k_folderFlags)));
}

ContentFile ContentFolder::OpenToRead(const std::string& path) {
    return Examined(FileDescriptor(open(path.c_str(), k_readFlags)));
}

FileDescriptor ContentFolder::CreateToWrite(const std::string& path) {
    return FileDescriptor(open(path.c_str(), k_createFlags, 0600));
}

int ContentFolder::List(std::vector<ContentEntry>& entries, std::string& failedName) const {
    // The DIR stream gets a duplicate because closedir closes the descriptor it was given, and
    // m_handle must stay open.
    const int listingFd = dup(m_handle.Get());
    DIR* listing = listingFd >= 0 ? fdopendir(listingFd) : nullptr;
    if (listing == nullptr) {
        // errno is saved before close can change it.
        const int error = errno;
        if (listingFd >= 0)
            close(listingFd);
        return error;
    }
    std::unique_ptr<DIR, int (*)(DIR*)> closer(listing, closedir);
    // The duplicate shares the position of any listing before.
    rewinddir(listing);
    while (const dirent* entry = readdir(listing)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        struct stat info {};
        // Each entry is examined relative to the folder descriptor without following links, so a
        // link is listed as Link.
        if (fstatat(m_handle.Get(), name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            failedName = name;
            // On failure, the entries found so far stay in `entries`, and the name that failed is
            // handed back.
            return errno;
        }
        entries.push_back(ContentEntry{name, KindOf(info.st_mode)});
    }
    return 0;
}

ContentFolder ContentFolder::OpenFolder(const std::string& name) const {
    return ContentFolder(FileDescriptor(openat(m_handle.Get(), name.c_str(), k_folderFlags)));
}

ContentFolder ContentFolder::CreateFolder(const std::string& name) const {
    if (mkdirat(m_handle.Get(), name.c_str(), 0700) != 0)
        return {};
    return OpenFolder(name);
}

ContentFile ContentFolder::OpenChildFile(const std::string& name) const {
    FileDescriptor descriptor(openat(m_handle.Get(), name.c_str(), k_readFlags | O_NOFOLLOW));
    // With O_NOFOLLOW, a link fails with ELOOP. That is answered as Link without opening what the
    // link leads to.
    if (!descriptor.IsOpen() && errno == ELOOP) {
        ContentFile link;
        link.kind = ContentEntry::Kind::Link;
        return link;
    }
    return Examined(std::move(descriptor));
}

FileDescriptor ContentFolder::CreateChildFile(const std::string& name, const FileDescriptor& source) const {
    struct stat info {};
    // The new file takes the source's owner permission bits, always including read and write. For
    // example, a 0755 source gives 0700 and a 0644 source gives 0600, and other users get no
    // access.
    const mode_t mode = fstat(source.Get(), &info) == 0 ? (info.st_mode & 0700) | 0600 : 0600;
    return FileDescriptor(openat(m_handle.Get(), name.c_str(), k_createFlags, mode));
}

ContentFile ContentFolder::OpenLinkedFile(const std::string& relative) const {
    // RESOLVE_BENEATH follows links only while they stay beneath the root.
    open_how how{};
    how.flags = k_readFlags;
    // RESOLVE_NO_MAGICLINKS also refuses links such as those under /proc. Under RESOLVE_BENEATH,
    // an absolute `relative` fails as well.
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    FileDescriptor descriptor(
        static_cast<int>(syscall(SYS_openat2, m_handle.Get(), relative.c_str(), &how, sizeof how)));
    return Examined(std::move(descriptor));
}

}  // namespace steamlocal
