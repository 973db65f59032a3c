/*
 * Compares the string's tail with the suffix pair by pair, folding each byte to upper case through
 * `unsigned char` so that bytes above 127 are valid `toupper` input.
 */
#include "engine/base/EndsWith.h"

#include "engine/base/Log.h"

#include <cctype>
#include <cstring>

bool EndsWith(const char* cstr, const char* endsWith) {
    ASSERT_OR_RETURN(cstr && endsWith, false);
    const size_t length = std::strlen(cstr);
    const size_t suffixLength = std::strlen(endsWith);
    if (length < suffixLength) {
        return false;
    }
    // For example, "model.MD3" against ".md3": length 9, suffix 4, so the tail starts at index 5.
    const char* tail = cstr + (length - suffixLength);
    for (size_t i = 0; i < suffixLength; ++i) {
        if (std::toupper(static_cast<unsigned char>(tail[i])) !=
            std::toupper(static_cast<unsigned char>(endsWith[i]))) {
            return false;
        }
    }
    return true;
}
