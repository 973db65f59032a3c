// WorkshopItemFile: the item description file the platform's own command-line tool publishes.
//
//   "workshopitem"
//   {
//       "appid"            "480"
//       "publishedfileid"  "0"              // absent or 0: create a new item
//       "contentfolder"    "build/content"  // the folder submitted as the item's content
//       "previewfile"      "preview.png"
//       "visibility"       "0"              // 0 public, 1 friends only, 2 private, 3 unlisted
//       "title"            "Castle"
//       "description"      "A castle on a hill."
//       "changenote"       "Higher walls."
//   }
//
// Read with the engine's tokenizer: quotes are optional around words without blanks, "\"" and
// the other escapes of the tokenizer work inside quotes, "//" and "/* */" are comments, keys are
// compared without regard to case, and unknown keys (blocks included) are skipped with a warning.
// A key that is absent leaves that field of an existing item unchanged. Relative paths are taken
// from the file's own folder.
#pragma once

#include "uploader/publishing/ItemFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct WorkshopItemDescription {
    std::optional<uint32_t> appId;
    uint64_t publishedFileId = 0;  // 0: create
    ItemFields fields;
    std::vector<std::string> warnings;  // unknown keys, with the file and line
};

class WorkshopItemFile {
public:
    // The largest file read, in bytes: room for every field at the Workshop's limits with each
    // byte escaped, both paths and comments. A larger file is refused before it is read.
    static constexpr uint64_t kMaxBytes = 64 * 1024;

    // Reads the file; false with `problem` set ("path(line): ...") when it cannot be read, is
    // larger than kMaxBytes or does not describe an item.
    static bool Read(const std::string& path, WorkshopItemDescription& description, std::string& problem);

    // Writes the id as the file's "publishedfileid" value (adding the key when absent), leaving
    // every other byte of the file as it was. The new text replaces the file in one step, so the
    // file is never half written. False with `problem` set when it cannot.
    static bool WritePublishedFileId(const std::string& path, uint64_t publishedFileId, std::string& problem);

    // Read and WritePublishedFileId on a text already in memory; path names it in messages and
    // relative paths are taken from its folder.
    static bool Parse(const std::string& text, const std::string& path, WorkshopItemDescription& description,
                      std::string& problem);
    static bool SetPublishedFileId(std::string& text, const std::string& path, uint64_t publishedFileId,
                                   std::string& problem);
};
