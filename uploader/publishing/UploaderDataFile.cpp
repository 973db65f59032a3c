/*
 * Works out which file holds the uploader's data and keeps that choice for the process. Choose
 * applies the placement rules to three folders it is given, and Locate supplies this process's own
 * folders. Use stores the result in a variable shared by the file's readers and writers, and Get
 * returns it. Until Use is called, the stored value is the bare file name, which names the file in
 * the working directory.
 */
#include "uploader/publishing/UploaderDataFile.h"

#include "engine/base/Paths.h"
#include "platform/os/ExecutablePath.h"
#include "platform/os/FileAttributes.h"
#include "platform/os/UserDataFolder.h"

namespace {
// Holds the bare file name until Use replaces it, so any read before that resolves against the
// working directory.
std::string g_dataFile = UploaderDataFile::kName;

// The folder in normal form without a separator at its end, so that two ways of writing it compare
// equal.
std::string FolderKey(const std::string& folder) {
    // Both forms become one key: for example "/opt/brix/" and "/opt/brix" both become "/opt/brix".
    // The size guard keeps "/" from being emptied.
    std::string key = NormalizePathSeparators(folder);
    while (key.size() > 1 && key.back() == '/')
        key.pop_back();
    return key;
}
}  // namespace

std::string UploaderDataFile::Choose(const std::string& workingDirectory, const std::string& programFolder,
                                     const std::string& userFolder) {
    const std::string inWorkingDirectory = JoinPath(workingDirectory, kName);
    // The working directory wins in three cases: when no user folder is known, when the file
    // already exists there, or when the working directory is the program's folder. An empty
    // program folder never matches, so the third case cannot pick it.
    if (userFolder.empty() || FileAttributes::Exists(inWorkingDirectory) ||
        (!programFolder.empty() && FolderKey(workingDirectory) == FolderKey(programFolder)))
        return inWorkingDirectory;
    return JoinPath(userFolder, kName);
}

std::string UploaderDataFile::Locate() {
    const std::string executable = ExecutablePath::Get();
    // When the executable's path is unknown, the program folder is passed empty, so only the other
    // two rules can choose the working directory.
    return Choose(GetWorkingDirectory(), executable.empty() ? std::string() : FolderOfPath(executable),
                  UserDataFolder::ForProgram("brix-workshop-uploader", "BrixWorkshopUploader"));
}

const std::string& UploaderDataFile::Get() {
    return g_dataFile;
}

void UploaderDataFile::Use(const std::string& path) {
    g_dataFile = path;
}
