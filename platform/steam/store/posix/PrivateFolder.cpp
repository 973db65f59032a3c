// PrivateFolder.cpp: lstat, so that a link is seen as a link and never followed.
#include "platform/steam/store/PrivateFolder.h"

#include "platform/steam/base/StandInLog.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace steamlocal {

namespace {

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string Octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

}  // namespace

bool PrivateFolder::Check(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) {
        ReportLine("cannot examine the store folder " + path + ": " + std::strerror(errno));
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        ReportLine("the store folder " + path + " is not a folder (a link or a file): the store refuses to use it");
        return false;
    }
    if (info.st_uid != geteuid()) {
        ReportLine("the store folder " + path + " belongs to another user (uid " + std::to_string(info.st_uid) +
                   "): the store refuses to use it");
        return false;
    }
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        ReportLine("the store folder " + path + " can be written by other users (mode " + Octal(info.st_mode) +
                   "): the store refuses to use it; make it private with: chmod 700 " + path);
        return false;
    }
    return true;
}

bool PrivateFolder::MakeOne(const std::string& path, std::string& reason) {
    if (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST)
        return true;
    reason = std::strerror(errno);
    return false;
}

bool PrivateFolder::MakeWithParents(const std::string& path) {
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || (path[i] == '/' && i > 0)) {
            const std::string partial = path.substr(0, i);
            if (mkdir(partial.c_str(), 0700) != 0 && !IsDirectory(partial))
                return false;
        }
    }
    return true;
}

}  // namespace steamlocal
