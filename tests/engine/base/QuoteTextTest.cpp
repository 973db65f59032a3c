// Quoting a text so that the Parser reads it back unchanged.
#include "engine/base/QuoteText.h"

#include "engine/base/Parser.h"

#include <gtest/gtest.h>

TEST(QuoteTextTest, EscapesExactlyTheCharactersTheParserDecodes) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "\"\""},
        {"plain text", "\"plain text\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\maps\\a.map", "\"C:\\\\maps\\\\a.map\""},
        {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        // Everything else stays as it is, comment starts, braces and UTF-8 included.
        {"// /* { } ; : \xC3\xA9", "\"// /* { } ; : \xC3\xA9\""},
    };
    for (const auto& [text, quoted] : cases) {
        EXPECT_EQ(QuoteText(text), quoted) << text;
    }
}

// Whatever the text holds, the quoted token reads back as the text in both decoding modes.
TEST(QuoteTextTest, TheParserReadsTheQuotedTextBack) {
    const std::string texts[] = {
        "",
        "a b",
        "\"",
        "\\",
        "\\\"",
        "end\\",
        "\"\"",
        "line\nbreak\r\n\ttab",
        "x // y /* z */",
        "\\n is not a newline",
    };
    for (const ParserMode mode : {PARSER_PLAIN, PARSER_PUNCTUATION}) {
        for (const std::string& text : texts) {
            Parser parser(QuoteText(text) + " next", "quoted", " \n\r\t", mode);
            EXPECT_EQ(parser.NextToken(), text) << QuoteText(text);
            EXPECT_EQ(parser.NextToken(), "next") << QuoteText(text);
        }
    }
}
