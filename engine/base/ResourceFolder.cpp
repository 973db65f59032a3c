#include "engine/base/ResourceFolder.h"

#include "engine/base/Paths.h"
#include "platform/os/ExecutablePath.h"
#include "platform/os/FileAttributes.h"

#include <string_view>

namespace {
// The installed data folder relative to the installed executable's folder ("../share/<program>"),
// as the build's install layout places them.
constexpr std::string_view kInstalledDataFolder = TESSEL_INSTALLED_DATA_FOLDER;

// The folder without its last name: "/usr/" of "/usr/bin/"; a root stays itself.
std::string ParentFolder(const std::string& folder) {
    std::string parent = folder;
    while (!parent.empty() && IsPathSeparator(parent.back()))
        parent.pop_back();
    parent = FolderOfPath(parent);
    return parent.empty() ? folder : parent;
}

// The folder joined with a relative path whose leading ".." steps are taken here, so that the
// places named in a message read as plain paths.
std::string JoinRelative(std::string folder, std::string_view relative) {
    while (relative.substr(0, 3) == "../") {
        folder = ParentFolder(folder);
        relative.remove_prefix(3);
    }
    return JoinPath(folder, std::string(relative));
}
}  // namespace

std::vector<std::string> ResourceFolder::Candidates(const std::string& name, const std::string& executablePath) {
    std::vector<std::string> candidates;
    if (!executablePath.empty()) {
        const std::string programFolder = FolderOfPath(executablePath);
        candidates.push_back(JoinPath(programFolder, name));
        candidates.push_back(JoinPath(JoinRelative(programFolder, kInstalledDataFolder), name));
    }
    candidates.push_back(JoinPath(GetWorkingDirectory(), name));
    return candidates;
}

std::optional<std::string> ResourceFolder::Find(const std::string& name, std::string& problem) {
    const std::vector<std::string> candidates = Candidates(name, ExecutablePath::Get());
    for (const std::string& candidate : candidates) {
        if (FileAttributes::IsDirectory(candidate))
            return candidate;
    }
    problem = "The \"" + name + "\" folder is missing: it was looked for in ";
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (i > 0)
            problem += i + 1 == candidates.size() ? " and " : ", ";
        problem += candidates[i];
    }
    problem += ".";
    return std::nullopt;
}
