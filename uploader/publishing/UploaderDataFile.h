// UploaderDataFile: which file holds the uploader's data (UploaderData).
//
// "BrixWorkshopUploaderData.txt" in the working directory when one is there already (kept for
// those who started the program from one folder until now) or when the working directory is the
// program's own folder; otherwise in the user's data folder, $XDG_DATA_HOME/brix-workshop-uploader/
// (by default ~/.local/share/brix-workshop-uploader/), %LOCALAPPDATA%\BrixWorkshopUploader\ on
// Windows, whose folder is made when the file is first saved.
//
// The program chooses once, when it starts (Use(Locate())), so the window and the command line
// keep the same file. Until then, as in tests of the file itself, it is the working directory's.
#pragma once

#include <string>

class UploaderDataFile {
public:
    static constexpr const char* kName = "BrixWorkshopUploaderData.txt";

    // The file the rules above give for this working directory, program folder and user data
    // folder, each with or without a separator at its end; an empty one is unknown.
    static std::string Choose(const std::string& workingDirectory, const std::string& programFolder,
                              const std::string& userFolder);
    // Choose for this process: its working directory, its executable's folder and the user's.
    static std::string Locate();

    // The file UploaderData reads and writes.
    static const std::string& Get();
    static void Use(const std::string& path);
};
