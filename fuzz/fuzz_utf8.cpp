// fuzz_utf8: decodes arbitrary bytes with Utf8Reader. Checked besides memory safety: every call
// before the terminating NUL moves the cursor, the cursor never passes the NUL, and a well-formed
// sequence decodes to its code point (cut to 16 bits) without an assertion. Malformed input is
// reported through ASSERT, which the capture collects.
#include "engine/base/LogCapture.h"
#include "engine/base/Utf8Reader.h"
#include "platform/os/Debugger.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The length of the well-formed sequence at text (any code point up to 0x10FFFF, overlong forms
// allowed, as the reader does not check them), or 0.
int WellFormedLength(const unsigned char* text, uint32_t& codePoint) {
    const unsigned char lead = text[0];
    const int length = lead < 0x80                   ? 1
                       : lead >= 0xC0 && lead < 0xE0 ? 2
                       : lead >= 0xE0 && lead < 0xF0 ? 3
                       : lead >= 0xF0 && lead < 0xF8 ? 4
                                                     : 0;
    if (length == 0) {
        return 0;
    }
    codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = codePoint * 64 + (text[i] & 0x3F);
    }
    return length;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // No debugger is asked about on every assertion, and messages are kept out of the output.
    static Debugger::Simulation debugger(false);
    static LogCapture capture;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t nul = text.find('\0');
    const char* end = text.c_str() + (nul == std::string::npos ? text.size() : nul);
    Utf8Reader reader(text.c_str());
    while (*reader.GetCursor()) {
        const char* before = reader.GetCursor();
        uint32_t expected = 0;
        const int length = WellFormedLength(reinterpret_cast<const unsigned char*>(before), expected);
        const size_t assertionsBefore = capture.GetAssertions().size();
        const uint16_t codePoint = reader.NextCodePoint();
        Check(reader.GetCursor() > before && reader.GetCursor() <= end);
        if (length > 0) {
            Check(codePoint == static_cast<uint16_t>(expected));
            Check(reader.GetCursor() == before + length);
            Check(capture.GetAssertions().size() == assertionsBefore);
        }
    }
    Check(reader.NextCodePoint() == 0 && reader.GetCursor() == end);
    capture.Clear();
    return 0;
}
