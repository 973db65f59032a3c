// ItemPaths: where the user keeps one Workshop item's map file and preview image.
//
// The platform knows an item's texts but not these local paths, so the uploader remembers them
// per published file id (see UploaderData) and fills the file pickers from them.
#pragma once

#include <cstdint>
#include <map>
#include <string>

struct ItemPaths {
    std::string mapFilePath;
    std::string previewImageFilePath;
};

// Remembered paths by published file id, in ascending id order.
using ItemPathsMap = std::map<uint64_t, ItemPaths>;
