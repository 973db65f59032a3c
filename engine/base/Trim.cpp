/*
 * Trimming finds the first and last non-space bytes once, in TrimmedView; both the copying Trim
 * and the in-place TrimInPlace then cut the text to that view.
 */
#include "engine/base/Trim.h"

#include <cctype>

namespace {
bool IsSpace(char ch) {
    return std::isspace(static_cast<unsigned char>(ch)) != 0;
}

std::string_view TrimmedView(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && IsSpace(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}
}  // namespace

std::string Trim(std::string_view text) {
    return std::string(TrimmedView(text));
}

void TrimInPlace(std::string& text) {
    const std::string_view trimmed = TrimmedView(text);
    // The view points into text, so its offset is a pointer difference; the tail is erased first,
    // while begin plus size still index the unshifted text.
    const size_t begin = static_cast<size_t>(trimmed.data() - text.data());
    text.erase(begin + trimmed.size());
    text.erase(0, begin);
}
