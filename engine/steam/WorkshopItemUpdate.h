// WorkshopItemUpdate: the new published data of a Workshop item, as the uploader submits it.
#pragma once

#include <string>

struct WorkshopItemUpdate {
    std::string title;
    std::string description;
    int visibility = 0;         // 0 public, 1 friends only, 2 private (the platform's values)
    std::string contentFolder;  // its whole content becomes the item's content
    std::string previewFile;
};
