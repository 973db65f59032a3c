// Utf8Reader: a cursor that decodes a NUL-terminated UTF-8 byte string one code point at a time.
//
// The string must outlive the reader. Malformed input is a programming error of the caller: a
// continuation byte where a sequence should start, or a missing continuation byte, is reported
// with ASSERT and decoding goes on with what was read; the cursor never passes the terminating NUL.
#pragma once

#include <cstdint>

class Utf8Reader {
public:
    explicit Utf8Reader(const char* text) : m_cursor(text) {}

    // The next code point cut to 16 bits (0 at the end, or for a null string), moving the cursor
    // past every byte read.
    uint16_t NextCodePoint();

    const char* GetCursor() const { return m_cursor; }

private:
    const char* m_cursor;
};
