// WorkshopItemUpdate: the new published data of a Workshop item, as the uploader submits it.
//
// A field left empty (std::nullopt) is not sent, so the item keeps what it has for it.
#pragma once

#include <optional>
#include <string>

struct WorkshopItemUpdate {
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<int> visibility;             // 0 public, 1 friends only, 2 private, 3 unlisted
    std::optional<std::string> contentFolder;  // its whole content becomes the item's content
    std::optional<std::string> previewFile;
};
