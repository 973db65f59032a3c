// Splitting the command line into words.
#include "app/MainLoop.h"

#include <gtest/gtest.h>

TEST(SplitCommandLineTest, SplitsAtBlanksAndGroupsQuotedWords) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"", {}},
        {"   \t\r\n ", {}},
        {"map", {"map"}},
        {"one \"two words\" three", {"one", "two words", "three"}},
        {"a\tb\nc\rd", {"a", "b", "c", "d"}},
        // An empty quoted word is dropped like any empty token.
        {"a \"\" b", {"a", "b"}},
        {"\"say \\\"hi\\\"\" \"back\\\\slash\"", {"say \"hi\"", "back\\slash"}},
        // Comments outside quotes vanish, joining what stands on both sides.
        {"x // rest of the line", {"x"}},
        {"a/* gone */b", {"ab"}},
        {"\"unterminated quote", {"unterminated quote"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitCommandLine(c.text), c.words) << c.text;
}
