// ContentCopier.cpp: a walk over directory descriptors, so no path is looked up twice.
#include "platform/steam/workshop/ContentCopier.h"

#include "platform/steam/base/StandInLog.h"
#include "platform/steam/workshop/FileCopyQueue.h"
#include "platform/steam/workshop/FileDescriptor.h"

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

// Opens `relative` below `rootFd`, following links only while they stay beneath it.
int OpenBeneath(int rootFd, const std::string& relative) {
    open_how how{};
    how.flags = k_readFlags;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    return static_cast<int>(syscall(SYS_openat2, rootFd, relative.c_str(), &how, sizeof how));
}

std::string Join(const std::string& relative, const char* name) {
    return relative.empty() ? std::string(name) : relative + "/" + name;
}

}  // namespace

std::optional<std::uint64_t> ContentCopier::MeasureFolder(const std::string& source) {
    FileDescriptor root(open(source.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root.IsOpen())
        return std::nullopt;
    std::uint64_t bytes = 0;
    if (Walk(root.Get(), root.Get(), std::string(), -1, &bytes, nullptr) != CopyOutcome::Copied)
        return std::nullopt;
    return bytes;
}

CopyOutcome ContentCopier::CopyFolder(const std::string& source, const std::string& target) {
    struct stat info {};
    if (stat(source.c_str(), &info) != 0) {
        Fail("cannot find " + source, errno);
        return CopyOutcome::SourceMissing;
    }
    if (!S_ISDIR(info.st_mode)) {
        m_error = source + " is not a folder";
        return CopyOutcome::SourceWrongKind;
    }
    FileDescriptor root(open(source.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root.IsOpen())
        return Fail("cannot open " + source, errno);
    if (mkdir(target.c_str(), 0700) != 0)
        return Fail("cannot create " + target, errno);
    FileDescriptor targetRoot(open(target.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!targetRoot.IsOpen())
        return Fail("cannot open " + target, errno);
    FileCopyQueue copies(m_bytesDone, m_cancel);
    const CopyOutcome walked = Walk(root.Get(), root.Get(), std::string(), targetRoot.Get(), nullptr, &copies);
    const CopyOutcome copied = copies.Finish();
    if (walked != CopyOutcome::Copied)
        return walked;
    if (copied != CopyOutcome::Copied)
        m_error = copies.Error();
    return copied;
}

CopyOutcome ContentCopier::CopyFile(const std::string& source, const std::string& target) {
    FileDescriptor input(open(source.c_str(), k_readFlags));
    if (!input.IsOpen()) {
        const int error = errno;
        Fail("cannot open " + source, error);
        return error == ENOENT ? CopyOutcome::SourceMissing : CopyOutcome::Failed;
    }
    struct stat info {};
    if (fstat(input.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        m_error = source + " is not a regular file";
        return CopyOutcome::SourceWrongKind;
    }
    FileDescriptor output(open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!output.IsOpen())
        return Fail("cannot create " + target, errno);
    int error = 0;
    const CopyOutcome outcome = FileCopyQueue::CopyData(input.Get(), output.Get(), m_bytesDone, m_cancel, error);
    if (outcome == CopyOutcome::Failed || outcome == CopyOutcome::DiskFull)
        Fail("copying " + source + " failed", error);
    return outcome;
}

CopyOutcome ContentCopier::Walk(int rootFd, int directoryFd, const std::string& relative, int targetFd,
                                std::uint64_t* measured, FileCopyQueue* copies) {
    const int listingFd = dup(directoryFd);
    DIR* listing = listingFd >= 0 ? fdopendir(listingFd) : nullptr;
    if (listing == nullptr) {
        if (listingFd >= 0)
            close(listingFd);
        return Fail("cannot list " + relative, errno);
    }
    std::unique_ptr<DIR, int (*)(DIR*)> closer(listing, closedir);
    rewinddir(listing);
    while (const dirent* entry = readdir(listing)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        if (m_cancel != nullptr && m_cancel->load())
            return CopyOutcome::Cancelled;
        const std::string path = Join(relative, name);
        struct stat info {};
        if (fstatat(directoryFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            return Fail("cannot examine " + path, errno);

        FileDescriptor source;
        if (S_ISLNK(info.st_mode)) {
            FileDescriptor resolved(OpenBeneath(rootFd, path));
            if (!resolved.IsOpen() || fstat(resolved.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
                if (copies != nullptr)
                    ReportLine("left out " + path + ": a link that does not lead to a file inside the content folder");
                continue;
            }
            source = std::move(resolved);
        } else if (S_ISDIR(info.st_mode)) {
            FileDescriptor subdirectory(openat(directoryFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!subdirectory.IsOpen())
                return Fail("cannot open " + path, errno);
            FileDescriptor subtarget;
            if (copies != nullptr) {
                if (mkdirat(targetFd, name, 0700) != 0)
                    return Fail("cannot create folder " + path, errno);
                subtarget = FileDescriptor(openat(targetFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
                if (!subtarget.IsOpen())
                    return Fail("cannot open created folder " + path, errno);
            }
            const CopyOutcome outcome = Walk(rootFd, subdirectory.Get(), path, subtarget.Get(), measured, copies);
            if (outcome != CopyOutcome::Copied)
                return outcome;
            continue;
        } else if (!S_ISREG(info.st_mode)) {
            if (copies != nullptr)
                ReportLine("left out " + path + ": not a regular file or folder");
            continue;
        }

        if (measured != nullptr) {
            *measured += static_cast<std::uint64_t>(info.st_size);
            continue;
        }
        if (!source.IsOpen()) {
            source = FileDescriptor(openat(directoryFd, name, k_readFlags | O_NOFOLLOW));
            if (!source.IsOpen())
                return Fail("cannot open " + path, errno);
            if (fstat(source.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
                ReportLine("left out " + path + ": not a regular file or folder");
                continue;
            }
        }
        FileDescriptor target(
            openat(targetFd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, (info.st_mode & 0700) | 0600));
        if (!target.IsOpen())
            return Fail("cannot create " + path, errno);
        if (!copies->Add(std::move(source), std::move(target), path))
            return CopyOutcome::Copied;  // the queue holds the failure; Finish reports it
    }
    return CopyOutcome::Copied;
}

CopyOutcome ContentCopier::Fail(const std::string& what, int error) {
    m_error = what + ": " + std::strerror(error);
    return error == ENOSPC || error == EDQUOT ? CopyOutcome::DiskFull : CopyOutcome::Failed;
}

}  // namespace steamlocal
