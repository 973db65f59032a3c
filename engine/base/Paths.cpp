#include "engine/base/Paths.h"

#include "engine/base/Parser.h"
#include "platform/os/Directory.h"
#include "platform/os/FileAttributes.h"
#include "platform/os/WorkingDirectory.h"

std::string GetWorkingDirectory() {
    std::string directory = WorkingDirectory::Get();
    if (directory.empty() || directory.back() != '/') {
        directory += '/';
    }
    return directory;
}

std::string NormalizePathSeparators(const std::string& path) {
    std::string normalized;
    normalized.reserve(path.size());
    for (const char ch : path) {
        const char separator = ch == '\\' ? '/' : ch;
        if (separator == '/' && !normalized.empty() && normalized.back() == '/') {
            continue;
        }
        normalized += separator;
    }
    return normalized;
}

std::string MakeAbsolutePath(const std::string& relativePath) {
    if (!relativePath.empty() && (relativePath[0] == '/' || relativePath[0] == '\\')) {
        return NormalizePathSeparators(relativePath);
    }
    return NormalizePathSeparators(GetWorkingDirectory() + relativePath);
}

std::string ResolveDisplayPath(const std::string& name) {
    // An absolute path in normal form reads the same found or not; the file system need not be asked.
    if (!name.empty() && name[0] == '/' && NormalizePathSeparators(name) == name) {
        return name;
    }
    return FileAttributes::Exists(name) ? MakeAbsolutePath(name) : name;
}

bool MakeDirectoryStructure(const std::string& path) {
    // Runs of separators are legal in paths and would otherwise read as a comment.
    const std::string normalized = NormalizePathSeparators(path);
    Parser parser(normalized, "MakeDirectoryStructure", "/\\", PARSER_PLAIN);
    std::string prefix = !normalized.empty() && normalized[0] == '/' ? "/" : "";
    while (parser.GetPosition() < parser.GetTextLength()) {
        const std::string component = parser.NextToken();
        if (component.empty()) {
            continue;
        }
        if (!prefix.empty() && prefix.back() != '/') {
            prefix += '/';
        }
        prefix += component;
        if (!FileAttributes::IsDirectory(prefix) && !Directory::Create(prefix) &&
            !FileAttributes::IsDirectory(prefix)) {
            return false;
        }
    }
    return true;
}
