// ResourceFolder: where the program finds a folder of the files it ships with ("xrc", "def").
//
// A folder is looked for in three places, in this order:
// 1. beside the executable (the program's folder on Windows, an unpacked build);
// 2. in the installed data folder, <prefix>/share/brix-workshop-uploader, found from where the
//    executable is installed (<prefix>/bin), so an installed program runs from any folder;
// 3. in the working directory, as when a developer starts the program from the repository.
#pragma once

#include <optional>
#include <string>
#include <vector>

class ResourceFolder {
public:
    // The paths looked at for the folder `name`, in order, for an executable at executablePath;
    // only the working directory's when executablePath is empty (the system could not tell).
    static std::vector<std::string> Candidates(const std::string& name, const std::string& executablePath);

    // The first of this process's candidates that is a directory. Nothing when none is, with
    // problem naming every place looked at.
    static std::optional<std::string> Find(const std::string& name, std::string& problem);
};
