// Text between the program's UTF-8 and the UTF-16 of the Win32 calls.
#include "platform/os/windows/WideText.h"

#include <gtest/gtest.h>

#include <utility>

namespace {
// A Windows name or argument may hold a surrogate without its pair, which no UTF-8 can spell: the
// program gets U+FFFD in its place, so every text it has from the system is valid UTF-8.
TEST(WideTextTest, TextFromTheSystemIsValidUtf8WhateverItsUtf16Holds) {
    const std::pair<std::wstring, std::string> cases[] = {
        {L"caf\xE9", "caf\xC3\xA9"},
        {L"\xD83D\xDE00 map", "\xF0\x9F\x98\x80 map"},  // a pair is one character
        {L"caf\xD800", "caf\xEF\xBF\xBD"},              // a high surrogate at the end
        {L"\xDC00x", "\xEF\xBF\xBDx"},                  // a low one without a high one before it
        {L"\xDC00\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // a pair the wrong way round
        {L"", ""},
    };
    for (const auto& [wide, utf8] : cases) {
        EXPECT_EQ(Utf8FromWide(wide), utf8) << testing::PrintToString(wide);
    }
}
}  // namespace
