/*
 * Checks that Trim and TrimInPlace agree on each case. Both strip ASCII white space from both ends
 * only, and the UTF-8 bytes of a letter are kept, not taken for space.
 */
#include "engine/base/Trim.h"

#include <gtest/gtest.h>

TEST(TrimTest, RemovesLeadingAndTrailingWhiteSpace) {
    const std::pair<std::string, std::string> cases[] = {
        {"  a  ", "a"}, {"   ", ""}, {"a", "a"}, {"", ""}, {"\t\r\n a b \v\f", "a b"}, {"\xC3\xA9 ", "\xC3\xA9"},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(Trim(text), trimmed) << '"' << text << '"';
        std::string inPlace = text;
        TrimInPlace(inPlace);
        EXPECT_EQ(inPlace, trimmed) << '"' << text << '"';
    }
}
