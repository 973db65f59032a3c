// ItemFields: what the user gives for one publication of a Workshop item.
//
// The window fills every field it shows; the command line fills what its options or description
// file name. A field left empty (std::nullopt) leaves that part of an existing item as it is; a
// new item needs its title, description, map (or content folder) and preview.
#pragma once

#include <optional>
#include <string>

struct ItemFields {
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<int> visibility;  // 0 public, 1 friends only, 2 private, 3 unlisted
    // Needed to update an existing item; a new item gets "Initial creation update." without one.
    std::optional<std::string> changeNote;
    // The map file, copied alone into the publication's upload folder and submitted as its content...
    std::optional<std::string> mapFilePath;
    // ...or a folder whose whole content is submitted as it is (the map is then not used).
    std::optional<std::string> contentFolder;
    std::optional<std::string> previewFilePath;
    // Comma-separated tags as typed (see ItemTags); they replace all of the item's tags.
    std::optional<std::string> tags;
};
