/*
 * Splits typed text at commas into trimmed, non-empty tags, joins a tag list back with ", ", and
 * names the first tag the platform would refuse.
 */
#include "uploader/publishing/ItemTags.h"

namespace {
constexpr const char* kBlanks = " \t\r\n";

bool IsPrintable(const std::string& tag) {
    // Each byte must lie in 0x20 to 0x7e, so every byte of a UTF-8 letter such as "é" fails the
    // test.
    for (char c : tag)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e)
            return false;
    return true;
}
}  // namespace

std::vector<std::string> ParseTags(const std::string& text) {
    std::vector<std::string> tags;
    size_t start = 0;
    // The <= lets a piece that starts at the very end be read: for "a," the comma is at 1, start
    // becomes 2, substr(2) is "" and is skipped, and then no comma is found and the loop breaks.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string tag = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t first = tag.find_first_not_of(kBlanks);
        // A piece of blanks only has no first non-blank, so it is skipped like an empty one.
        if (first != std::string::npos)
            tags.push_back(tag.substr(first, tag.find_last_not_of(kBlanks) - first + 1));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return tags;
}

std::string JoinTags(const std::vector<std::string>& tags) {
    std::string text;
    for (const std::string& tag : tags)
        text += (text.empty() ? "" : ", ") + tag;
    return text;
}

std::optional<std::string> TagProblem(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) {
        // The size is counted in bytes, and the message shows only the tag's first 32 bytes.
        if (tag.size() > kMaxTagBytes)
            return "Tags: the tag \"" + tag.substr(0, 32) + "...\" is " + std::to_string(tag.size()) +
                   " bytes long; a tag may be at most " + std::to_string(kMaxTagBytes) + " bytes.";
        if (!IsPrintable(tag))
            return "Tags: the tag \"" + tag +
                   "\" holds a character the Workshop does not take; "
                   "tags may hold printable ASCII characters only (letters, digits, blanks and punctuation).";
    }
    return std::nullopt;
}
