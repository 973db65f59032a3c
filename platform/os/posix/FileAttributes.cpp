/*
 * Answers questions about a path through stat, which follows links, so a link is judged by its
 * target. A failed stat makes every query false.
 */
#include "platform/os/FileAttributes.h"

#include <sys/stat.h>

namespace {
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

bool Stat(const std::string& path, struct stat& info) {
    return stat(path.c_str(), &info) == 0;
}
}  // namespace

bool FileAttributes::Exists(const std::string& path) {
    struct stat info;
    return Stat(path, info);
}

bool FileAttributes::IsDirectory(const std::string& path) {
    struct stat info;
    return Stat(path, info) && S_ISDIR(info.st_mode);
}

bool FileAttributes::IsRegularFile(const std::string& path) {
    struct stat info;
    return Stat(path, info) && S_ISREG(info.st_mode);
}

bool FileAttributes::IsReadOnly(const std::string& path) {
    struct stat info;
    // Read-only means no write bit for anyone: 0444 counts, 0644 does not.
    return Stat(path, info) && (info.st_mode & kWriteBits) == 0;
}

bool FileAttributes::ClearReadOnly(const std::string& path) {
    struct stat info;
    // Adds only the owner's write bit and keeps the setuid, setgid and sticky bits, so 0444
    // becomes 0644.
    return Stat(path, info) && chmod(path.c_str(), (info.st_mode & 07777) | S_IWUSR) == 0;
}

bool FileAttributes::SetReadOnly(const std::string& path) {
    struct stat info;
    return Stat(path, info) && chmod(path.c_str(), (info.st_mode & 07777) & ~kWriteBits) == 0;
}
