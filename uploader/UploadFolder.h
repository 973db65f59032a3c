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

    // Empties the item's folder once the platform has taken its content, so a copy of a large
    // map does not stay behind. False when something could not be removed.
    static bool Empty(uint64_t publishedFileId);
    // Empties every item's folder: copies left by a run that ended without emptying them.
    static bool EmptyAll();
};
