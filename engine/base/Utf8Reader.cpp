#include "engine/base/Utf8Reader.h"

#include "engine/base/Log.h"

uint16_t Utf8Reader::NextCodePoint() {
    if (!m_cursor || *m_cursor == '\0') {
        return 0;
    }
    const unsigned char lead = static_cast<unsigned char>(*m_cursor++);
    if (lead < 0x80) {
        return lead;
    }
    int numBytes = 0;
    while (numBytes < 8 && (lead & (0x80 >> numBytes))) {
        ++numBytes;
    }
    ASSERT(numBytes > 1);
    uint32_t value = numBytes < 8 ? lead & (0xFF >> (numBytes + 1)) : 0;
    for (int i = 1; i < numBytes; ++i) {
        const unsigned char curChar = static_cast<unsigned char>(*m_cursor);
        // The condition's text is the report, spaced as the engine has always reported it.
        // clang-format off
        ASSERT( ( curChar & 0xC0 ) == 0x80 );
        // clang-format on
        if (curChar == '\0') {
            break;
        }
        ++m_cursor;
        value = value * 64 + (curChar & 0x3F);
    }
    return static_cast<uint16_t>(value);
}
