// UploadFolder: the folder whose whole content is submitted as a Workshop item's content.
//
// Each item has its own folder, "BrixWorkshopUploader/<published file id>/" inside the user's
// private temporary directory (never the shared /tmp itself, where another local user could plant
// links or files). Before each upload the folder is emptied and the chosen map copied in alone, so
// files of earlier uploads are never submitted again. No link in the way is ever followed: a link
// where one of the folders should be makes the preparation fail.
#pragma once

#include "platform/os/FileCopy.h"

#include <cstdint>
#include <string>

class UploadFolder {
public:
    // The item's folder path ending with "/", or the empty string without a private temporary
    // directory. Nothing is created.
    static std::string GetPath(uint64_t publishedFileId);

    // Creates the item's folder if needed, empties it and copies the map file into it under its
    // own name. Returns the folder path ending with "/", or the empty string on any failure
    // (a cancelled copy included). The copy reports its bytes and obeys cancel through control.
    static std::string PrepareWithMap(uint64_t publishedFileId, const std::string& mapPath,
                                      const FileCopyControl& control = {});

    // Empties the item's folder at once by moving its content aside (a rename beside it), and
    // returns the name it was moved to, for RemoveAside; empty when there was nothing to move or
    // it could not be moved. Removing a map of gigabytes takes the file system a second or more,
    // so the removal is a step of its own (UploadFolderCleaner runs it on another thread).
    static std::string MoveContentAside(uint64_t publishedFileId);
    // Removes what MoveContentAside moved. False when something could not be removed.
    static bool RemoveAside(const std::string& name);
    // Empties every item's folder and removes what was moved aside: copies left by a run that
    // ended without removing them.
    static bool EmptyAll();
};
