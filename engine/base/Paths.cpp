#include "engine/base/Paths.h"

#include "engine/base/Parser.h"
#include "platform/os/Directory.h"
#include "platform/os/FileAttributes.h"
#include "platform/os/WorkingDirectory.h"

namespace {
bool IsSlashOrBackslash(char ch) {
    return ch == '/' || ch == '\\';
}

bool IsAsciiLetter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

char AsciiLower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// "C:" at the start of a Windows path.
bool HasDrive(const std::string& path) {
    return path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':';
}

// "\\?\" (or the device form "\\.\"): the rest is passed to the file system untouched.
bool IsVerbatim(const std::string& path) {
    return path.size() >= 4 && IsSlashOrBackslash(path[0]) && IsSlashOrBackslash(path[1]) &&
           (path[2] == '?' || path[2] == '.') && IsSlashOrBackslash(path[3]);
}

// Where "server\share\" ends, from the server name at `start`: after the separator that follows
// the share name, or at the end of the path.
std::size_t ShareRootEnd(const std::string& path, std::size_t start) {
    std::size_t at = start;
    for (int names = 0; names < 2 && at < path.size(); ++names) {
        while (at < path.size() && !IsSlashOrBackslash(path[at])) {
            ++at;
        }
        if (at < path.size()) {
            ++at;
        }
    }
    return at;
}

// "C:\" (3), "C:" (2) or nothing (0) at `start`.
std::size_t DriveRootLength(const std::string& path, std::size_t start) {
    if (!HasDrive(path.substr(start, 2))) {
        return 0;
    }
    return start + 2 < path.size() && IsSlashOrBackslash(path[start + 2]) ? 3 : 2;
}

std::size_t WindowsRootLength(const std::string& path) {
    if (IsVerbatim(path)) {
        const std::string unc = path.substr(4, 4);
        if (unc.size() == 4 && AsciiLower(unc[0]) == 'u' && AsciiLower(unc[1]) == 'n' && AsciiLower(unc[2]) == 'c' &&
            IsSlashOrBackslash(unc[3])) {
            return ShareRootEnd(path, 8);
        }
        return 4 + DriveRootLength(path, 4);
    }
    if (path.size() >= 2 && IsSlashOrBackslash(path[0]) && IsSlashOrBackslash(path[1])) {
        return ShareRootEnd(path, 2);
    }
    if (!path.empty() && IsSlashOrBackslash(path[0])) {
        return 1;
    }
    return DriveRootLength(path, 0);
}

// The length of the part of the path that names where it starts: "/", "C:\", "C:",
// "\\server\share\", "\\?\C:\"; 0 for a relative path.
std::size_t RootLength(const std::string& path, PathStyle style) {
    if (style == PathStyle::Windows) {
        return WindowsRootLength(path);
    }
    return !path.empty() && path[0] == '/' ? 1 : 0;
}
}  // namespace

bool IsPathSeparator(char ch, PathStyle style) {
    return ch == '/' || (style == PathStyle::Windows && ch == '\\');
}

char PreferredPathSeparator(PathStyle style) {
    return style == PathStyle::Windows ? '\\' : '/';
}

bool IsAbsolutePath(const std::string& path, PathStyle style) {
    if (path.empty()) {
        return false;
    }
    if (IsPathSeparator(path[0], style)) {
        return true;
    }
    return style == PathStyle::Windows && DriveRootLength(path, 0) == 3;
}

std::string JoinPath(const std::string& folder, const std::string& path, PathStyle style) {
    if (folder.empty() || IsAbsolutePath(path, style)) {
        return path;
    }
    if (style == PathStyle::Windows && HasDrive(path)) {
        // Only a folder on the same drive says where the drive's relative path starts.
        const bool sameDrive = HasDrive(folder) && AsciiLower(folder[0]) == AsciiLower(path[0]);
        return sameDrive ? JoinPath(folder, path.substr(2), style) : path;
    }
    const bool driveOnly = style == PathStyle::Windows && folder.size() == 2 && HasDrive(folder);
    if (IsPathSeparator(folder.back(), style) || driveOnly) {
        return folder + path;
    }
    return folder + PreferredPathSeparator(style) + path;
}

std::string FolderOfPath(const std::string& path, PathStyle style) {
    const std::size_t root = RootLength(path, style);
    for (std::size_t at = path.size(); at > root; --at) {
        if (IsPathSeparator(path[at - 1], style)) {
            return path.substr(0, at);
        }
    }
    return path.substr(0, root);
}

std::string FileNameOfPath(const std::string& path, PathStyle style) {
    return path.substr(FolderOfPath(path, style).size());
}

std::string WithPreferredSeparators(const std::string& path, PathStyle style) {
    std::string written = path;
    for (char& ch : written) {
        ch = IsPathSeparator(ch, style) ? PreferredPathSeparator(style) : ch;
    }
    return written;
}

std::string GetWorkingDirectory() {
    std::string directory = WorkingDirectory::Get();
    if (directory.empty()) {
        return "/";
    }
    // Written as the system writes paths, so that a relative path the user gave, joined to it,
    // reads as one path ("C:\Users\me\maps\a.map").
    directory = WithPreferredSeparators(directory);
    if (!IsPathSeparator(directory.back())) {
        directory += PreferredPathSeparator();
    }
    return directory;
}

std::string NormalizePathSeparators(const std::string& path, PathStyle style) {
    if (style == PathStyle::Windows && IsVerbatim(path)) {
        return path;
    }
    std::string normalized;
    normalized.reserve(path.size());
    std::size_t start = 0;
    if (style == PathStyle::Windows && path.size() >= 2 && IsSlashOrBackslash(path[0]) && IsSlashOrBackslash(path[1])) {
        normalized = "//";
        start = 2;
    }
    for (std::size_t at = start; at < path.size(); ++at) {
        const char separator = path[at] == '\\' ? '/' : path[at];
        if (separator == '/' && !normalized.empty() && normalized.back() == '/') {
            continue;
        }
        normalized += separator;
    }
    return normalized;
}

std::string MakeAbsolutePath(const std::string& relativePath) {
    // Normalized first: in the engine's own files a leading backslash is a root on every system.
    return NormalizePathSeparators(JoinPath(GetWorkingDirectory(), NormalizePathSeparators(relativePath)));
}

std::string ResolveDisplayPath(const std::string& name) {
    // An absolute path in normal form reads the same found or not; the file system need not be asked.
    if (IsAbsolutePath(name) && NormalizePathSeparators(name) == name) {
        return name;
    }
    return FileAttributes::Exists(name) ? MakeAbsolutePath(name) : name;
}

bool MakeDirectoryStructure(const std::string& path) {
    // Runs of separators are legal in paths and would otherwise read as a comment.
    const std::string normalized = NormalizePathSeparators(path);
    const PathStyle style = NativePathStyle();
    const std::size_t root = RootLength(normalized, style);
    // A "\\?\" path is taken literally by the system, which then knows only "\" as a separator.
    const char separator = style == PathStyle::Windows && IsVerbatim(normalized) ? '\\' : '/';
    Parser parser(normalized.substr(root), "MakeDirectoryStructure", "/\\", PARSER_PLAIN);
    std::string prefix = normalized.substr(0, root);
    bool belowRoot = false;
    while (parser.GetPosition() < parser.GetTextLength()) {
        const std::string component = parser.NextToken();
        if (component.empty()) {
            continue;
        }
        if (belowRoot) {
            prefix += separator;
        }
        prefix += component;
        belowRoot = true;
        if (!FileAttributes::IsDirectory(prefix) && !Directory::Create(prefix) &&
            !FileAttributes::IsDirectory(prefix)) {
            return false;
        }
    }
    return true;
}
