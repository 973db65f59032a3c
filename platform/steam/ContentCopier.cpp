// ContentCopier.cpp: a walk over directory descriptors, so no path is looked up twice.
#include "platform/steam/ContentCopier.h"

#include "platform/steam/StandInLog.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <memory>
#include <utility>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace steamlocal {

namespace {

constexpr std::size_t k_kernelChunk = 64u << 20;
constexpr std::size_t k_bufferSize = 1u << 20;

class FileDescriptor {
public:
  explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (m_fd >= 0)
      close(m_fd);
  }
  int Get() const { return m_fd; }
  void Swap(FileDescriptor& other) { std::swap(m_fd, other.m_fd); }
  bool IsOpen() const { return m_fd >= 0; }

private:
  int m_fd;
};

// Opens `relative` below `rootFd`, following links only while they stay beneath it.
int OpenBeneath(int rootFd, const std::string& relative) {
  open_how how{};
  how.flags = O_RDONLY | O_CLOEXEC;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  return static_cast<int>(syscall(SYS_openat2, rootFd, relative.c_str(), &how, sizeof how));
}

std::string Join(const std::string& relative, const char* name) {
  return relative.empty() ? std::string(name) : relative + "/" + name;
}

}

std::optional<std::uint64_t> ContentCopier::MeasureFolder(const std::string& source) {
  FileDescriptor root(open(source.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!root.IsOpen())
    return std::nullopt;
  std::uint64_t bytes = 0;
  if (Walk(root.Get(), root.Get(), std::string(), -1, &bytes) != CopyOutcome::Copied)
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
  if (mkdir(target.c_str(), 0755) != 0)
    return Fail("cannot create " + target, errno);
  FileDescriptor targetRoot(open(target.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!targetRoot.IsOpen())
    return Fail("cannot open " + target, errno);
  return Walk(root.Get(), root.Get(), std::string(), targetRoot.Get(), nullptr);
}

CopyOutcome ContentCopier::CopyFile(const std::string& source, const std::string& target) {
  FileDescriptor input(open(source.c_str(), O_RDONLY | O_CLOEXEC));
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
  FileDescriptor output(open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!output.IsOpen())
    return Fail("cannot create " + target, errno);
  return CopyData(input.Get(), output.Get());
}

CopyOutcome ContentCopier::Walk(int rootFd, int directoryFd, const std::string& relative, int targetFd,
                                std::uint64_t* measured) {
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
        if (measured == nullptr)
          ReportLine("left out " + path + ": a link that does not lead to a file inside the content folder");
        continue;
      }
      source.Swap(resolved);
    } else if (S_ISDIR(info.st_mode)) {
      FileDescriptor subdirectory(openat(directoryFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!subdirectory.IsOpen())
        return Fail("cannot open " + path, errno);
      FileDescriptor subtarget;
      if (measured == nullptr) {
        if (mkdirat(targetFd, name, 0755) != 0)
          return Fail("cannot create folder " + path, errno);
        FileDescriptor created(openat(targetFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!created.IsOpen())
          return Fail("cannot open created folder " + path, errno);
        subtarget.Swap(created);
      }
      const CopyOutcome outcome = Walk(rootFd, subdirectory.Get(), path, subtarget.Get(), measured);
      if (outcome != CopyOutcome::Copied)
        return outcome;
      continue;
    } else if (!S_ISREG(info.st_mode)) {
      if (measured == nullptr)
        ReportLine("left out " + path + ": not a regular file or folder");
      continue;
    }

    if (measured != nullptr) {
      *measured += static_cast<std::uint64_t>(info.st_size);
      continue;
    }
    if (!source.IsOpen()) {
      FileDescriptor opened(openat(directoryFd, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
      if (!opened.IsOpen())
        return Fail("cannot open " + path, errno);
      source.Swap(opened);
    }
    const CopyOutcome outcome = CopyEntryFile(source.Get(), targetFd, name, info.st_mode);
    if (outcome != CopyOutcome::Copied)
      return outcome;
  }
  return CopyOutcome::Copied;
}

CopyOutcome ContentCopier::CopyEntryFile(int sourceFd, int targetDirectoryFd, const char* name, unsigned mode) {
  FileDescriptor output(openat(targetDirectoryFd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                               (mode & 0755) | 0600));
  if (!output.IsOpen())
    return Fail(std::string("cannot create ") + name, errno);
  return CopyData(sourceFd, output.Get());
}

CopyOutcome ContentCopier::CopyData(int sourceFd, int targetFd) {
  bool kernelCopy = true;
  std::vector<char> buffer;
  for (;;) {
    if (m_cancel != nullptr && m_cancel->load())
      return CopyOutcome::Cancelled;
    ssize_t moved = -1;
    if (kernelCopy) {
      moved = copy_file_range(sourceFd, nullptr, targetFd, nullptr, k_kernelChunk, 0);
      if (moved < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EPERM)) {
        kernelCopy = false;
        continue;
      }
    } else {
      if (buffer.empty())
        buffer.resize(k_bufferSize);
      moved = read(sourceFd, buffer.data(), buffer.size());
      for (ssize_t written = 0; moved > 0 && written < moved;) {
        const ssize_t step = write(targetFd, buffer.data() + written, static_cast<std::size_t>(moved - written));
        if (step < 0) {
          moved = -1;
          break;
        }
        written += step;
      }
    }
    if (moved < 0) {
      if (errno == EINTR)
        continue;
      return Fail("copying failed", errno);
    }
    if (moved == 0)
      return CopyOutcome::Copied;
    if (m_bytesDone != nullptr)
      m_bytesDone->fetch_add(static_cast<std::uint64_t>(moved));
  }
}

CopyOutcome ContentCopier::Fail(const std::string& what, int error) {
  m_error = what + ": " + std::strerror(error);
  return error == ENOSPC || error == EDQUOT ? CopyOutcome::DiskFull : CopyOutcome::Failed;
}

}
