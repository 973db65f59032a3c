/*
 * Scans the string once, adding characters to the current piece and, at each case-insensitive
 * delimiter match, closing a non-empty piece and jumping past the delimiter. For example, "a;;B"
 * with ";" gives "a" and "B".
 */
#include "engine/base/Explode.h"

#include "engine/base/Log.h"

#include <strings.h>

#include <cstring>

std::vector<std::string> Explode(const char* cstr, const char* delimiter) {
    ASSERT_OR_RETURN(cstr && delimiter, {});
    std::vector<std::string> pieces;
    const size_t delimiterLength = std::strlen(delimiter);
    std::string piece;
    for (const char* cursor = cstr; *cursor;) {
        // An empty delimiter never matches, so the whole string becomes one piece.
        if (delimiterLength > 0 && strncasecmp(cursor, delimiter, delimiterLength) == 0) {
            if (!piece.empty()) {
                pieces.push_back(std::move(piece));
                piece.clear();
            }
            cursor += delimiterLength;
        } else {
            piece += *cursor++;
        }
    }
    if (!piece.empty()) {
        pieces.push_back(std::move(piece));
    }
    return pieces;
}
