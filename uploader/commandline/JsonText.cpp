/*
 * Turns arbitrary bytes into a quoted JSON string by walking them one UTF-8 sequence at a time.
 * SequenceLength checks a single sequence. JsonQuote copies multibyte sequences whole and escapes
 * the quote, the backslash and control characters among single bytes. Each byte that starts no
 * valid sequence becomes the replacement character.
 */
#include "uploader/commandline/JsonText.h"

#include <cstddef>
#include <cstdio>

namespace {
const char kReplacementCharacter[] = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence that starts at text[at] (RFC 3629: no overlong
// forms, no surrogates, nothing above U+10FFFF), or 0 when none starts there.
size_t SequenceLength(const std::string& text, size_t at) {
    const auto byte = [&](size_t i) {
        return static_cast<unsigned char>(text[at + i]);
    };
    const unsigned char lead = byte(0);
    size_t length = 0;
    // The narrower second-byte ranges below exclude overlong forms (E0 and F0), surrogates (ED)
    // and values above U+10FFFF (F4); e.g. "E0 80 80" is refused because 0x80 < 0xA0.
    unsigned char low = 0x80;  // the bounds of the second byte, which rule out the forms above
    unsigned char high = 0xBF;
    if (lead < 0x80)
        return 1;
    // C0 and C1 could only start overlong two-byte forms; they, F5 to FF and lone continuation
    // bytes all fall to the final else.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size check comes before reading any later byte; a sequence cut off at the end gives 0,
    // and its lead and each continuation byte are then replaced one by one.
    if (at + length > text.size() || byte(1) < low || byte(1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (!IsContinuation(byte(i)))
            return 0;
    return length;
}
}  // namespace

std::string JsonQuote(const std::string& text) {
    std::string quoted = "\"";
    for (size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        const size_t length = SequenceLength(text, at);
        if (length == 0) {
            quoted += kReplacementCharacter;
            // Advancing one byte only keeps a valid sequence that starts right after the bad byte.
            ++at;
            continue;
        }
        if (length > 1) {
            quoted.append(text, at, length);
        } else if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += static_cast<char>(c);
        }
        at += length;
    }
    return quoted + "\"";
}
