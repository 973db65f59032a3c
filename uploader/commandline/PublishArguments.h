// PublishArguments: the words of "publish" read into what to publish.
//
// Either one item description file (see WorkshopItemFile) or field options; --json and
// --timeout go with both. Unknown options, missing values and malformed numbers are errors. The
// description file is read apart from the words (ReadDescriptionFile), so that the caller reads it
// only once it holds the file's lock.
#pragma once

#include "uploader/publishing/ItemFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PublishArguments {
    bool help = false;
    bool json = false;
    std::optional<double> timeoutSeconds;
    std::string descriptionFile;  // empty: the fields come from options
    std::optional<uint32_t> appId;
    uint64_t publishedFileId = 0;  // 0: create
    ItemFields fields;
    std::vector<std::string> warnings;

    // Reads the words after "publish"; false with `problem` set when they are not usable.
    bool Parse(const std::vector<std::string>& words, std::string& problem);
    // Takes the app id, the item's id, the fields and the warnings from descriptionFile; false with
    // `problem` set when it cannot be read or does not describe an item.
    bool ReadDescriptionFile(std::string& problem);
};

extern const char* const kPublishUsage;
