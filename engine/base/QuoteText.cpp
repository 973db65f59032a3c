/*
 * Writes text as a double-quoted string using the same escapes that the Parser decodes inside
 * quotes in PARSER_PLAIN mode.
 */
#include "engine/base/QuoteText.h"

std::string QuoteText(std::string_view text) {
    std::string quoted = "\"";
    for (char ch : text) {
        switch (ch) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                // Every other byte, including UTF-8 sequences and other control characters, is
                // copied unchanged.
                quoted += ch;
                break;
        }
    }
    quoted += '"';
    return quoted;
}
