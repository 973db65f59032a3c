/*
 * Tests Utf8Reader, which turns UTF-8 into 16-bit code points one sequence per call. On malformed
 * bytes it raises an assertion and keeps going. DecodeAll reads a whole string under a
 * Debugger::Simulation and a LogCapture, so the assertion texts are collected beside the code
 * points rather than stopping the run.
 */
#include "engine/base/Utf8Reader.h"

#include "engine/base/LogCapture.h"
#include "platform/os/Debugger.h"

#include <gtest/gtest.h>

namespace {
struct Decoded {
    std::vector<uint16_t> codePoints;
    std::vector<std::string> assertions;
};

Decoded DecodeAll(const char* text) {
    Debugger::Simulation debugger(false);
    LogCapture capture;
    Decoded decoded;
    Utf8Reader reader(text);
    // Each NextCodePoint call moves the cursor past one sequence; the loop ends at the terminating
    // NUL.
    while (*reader.GetCursor()) {
        decoded.codePoints.push_back(reader.NextCodePoint());
    }
    // Once at the end, a further call returns 0 instead of reading past the terminator.
    EXPECT_EQ(reader.NextCodePoint(), 0);
    decoded.assertions = capture.GetAssertions();
    return decoded;
}
}  // namespace

TEST(Utf8ReaderTest, DecodesOneToFourByteSequences) {
    struct Case {
        const char* text;
        std::vector<uint16_t> codePoints;
    };
    const Case cases[] = {
        {"Az", {0x41, 0x7A}},
        {"caf\xC3\xA9", {'c', 'a', 'f', 0xE9}},
        {"\xE2\x82\xAC", {0x20AC}},
        {"\xEF\xBB\xBF", {0xFEFF}},
        // Code points above 0xFFFF keep their low 16 bits: U+1F600 becomes 0xF600.
        {"\xF0\x9F\x98\x80!", {0xF600, '!'}},
    };
    for (const Case& c : cases) {
        const Decoded decoded = DecodeAll(c.text);
        EXPECT_EQ(decoded.codePoints, c.codePoints) << c.text;
        EXPECT_TRUE(decoded.assertions.empty()) << c.text;
    }
}

TEST(Utf8ReaderTest, MalformedSequencesAreReportedAndDecodingGoesOn) {
    struct Case {
        const char* why;
        const char* text;
        std::vector<uint16_t> codePoints;
        std::vector<std::string> assertions;
    };
    // In the second case 'a' is taken as the missing continuation byte: (0xC3 & 0x1F) << 6 | (0x61
    // & 0x3F) = 0xC0 | 0x21 = 0xE1, so 'a' is never decoded on its own.
    const Case cases[] = {
        {"a continuation byte as lead",
         "\x80"
         "a",
         {0x00, 'a'},
         {"numBytes > 1"}},
        {"a missing continuation byte",
         "\xC3"
         "a",
         {0xE1},
         {"( curChar & 0xC0 ) == 0x80"}},
        {"a sequence cut by the end of the string", "\xE2\x82", {0x82}, {"( curChar & 0xC0 ) == 0x80"}},
        {"a lead byte of eight ones", "\xFF\x80\x80", {0}, {"( curChar & 0xC0 ) == 0x80"}},
    };
    for (const Case& c : cases) {
        const Decoded decoded = DecodeAll(c.text);
        EXPECT_EQ(decoded.codePoints, c.codePoints) << c.why;
        EXPECT_EQ(decoded.assertions, c.assertions) << c.why;
    }
}

// A null pointer reads as an empty string: the first call returns 0.
TEST(Utf8ReaderTest, ANullStringYieldsZero) {
    Utf8Reader reader(nullptr);
    EXPECT_EQ(reader.NextCodePoint(), 0);
}
