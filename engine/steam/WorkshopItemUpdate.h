// WorkshopItemUpdate: the new published data of a Workshop item, as the uploader submits it.
//
// A field left empty (std::nullopt) is not sent, so the item keeps what it has for it.
#pragma once

#include "steam/isteamremotestorage.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The platform's limits on an item's texts, in bytes of UTF-8 (its buffers hold one more byte for
// the terminating zero). A change note has the description's limit.
constexpr size_t kMaxItemTitleBytes = k_cchPublishedDocumentTitleMax - 1;
constexpr size_t kMaxItemDescriptionBytes = k_cchPublishedDocumentDescriptionMax - 1;

struct WorkshopItemUpdate {
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<int> visibility;             // 0 public, 1 friends only, 2 private, 3 unlisted
    std::optional<std::string> contentFolder;  // its whole content becomes the item's content
    std::optional<std::string> previewFile;
    std::optional<std::vector<std::string>> tags;  // replaces all of the item's tags
    std::optional<std::string> metadata;           // the app's own text kept with the item
};
