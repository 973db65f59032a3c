/*
 * Tests WildcardMatch, where "*" matches any run of characters, even an empty one. Every other
 * character, "?" included, matches only itself, case-sensitively, and the pattern must cover the
 * whole search text. MatchesAnyWildcard accepts a name if any pattern in its list matches. A null
 * argument asserts and returns false.
 */
#include "engine/base/Wildcards.h"

#include "engine/base/LogCapture.h"
#include "platform/os/Debugger.h"

#include <gtest/gtest.h>

TEST(WildcardsTest, StarMatchesAnyRunAndEverythingElseItself) {
    struct Case {
        const char* search;
        const char* pattern;
        bool matches;
    };
    // An empty search text matches nothing, not even "*", yet "*" matches empty runs inside
    // "**a**b**c**" and also runs across "/".
    const Case cases[] = {
        {"a.def", "*.def", true},
        {"abc", "*", true},
        {"abc", "a*", true},
        {"abc", "a*d", false},
        {"ABC", "abc", false},
        {"", "*", false},
        {"abc", "", false},
        {"abc", "abc", true},
        {"abc", "ab", false},
        {"ab", "abc", false},
        {"abc", "*c*", true},
        {"abc", "**a**b**c**", true},
        {"def/sub/b.def", "*.def", true},
        {"a.def.map", "*.def", false},
        {"aXbXc", "a*b*c", true},
        {"abcabd", "*abd", true},
        {"mississippi", "m*iss*ppi", true},
        {"mississippi", "m*iss*ppx", false},
        {"?", "?", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WildcardMatch(c.search, c.pattern), c.matches) << c.search << " ~ " << c.pattern;
    }
}

// A naive backtracking matcher needs exponential time here; this one returns at once.
TEST(WildcardsTest, ManyStarsDoNotBacktrackExponentially) {
    std::string pattern;
    for (int i = 0; i < 40; ++i) {
        pattern += "*a";
    }
    const std::string search = std::string(200, 'a') + "b";
    // The pattern needs a final "c" that the text, ending in "b", lacks. With "*" instead, the 40
    // a's fit within the 200.
    EXPECT_FALSE(WildcardMatch(search.c_str(), (pattern + "c").c_str()));
    EXPECT_TRUE(WildcardMatch(search.c_str(), (pattern + "*").c_str()));
}

TEST(WildcardsTest, MatchesAnyWildcardTriesEachPatternAndAcceptsAnEmptyList) {
    // An empty list accepts every name.
    EXPECT_TRUE(MatchesAnyWildcard("a.map", {}));
    EXPECT_TRUE(MatchesAnyWildcard("a.map", {"*.def", "*.map"}));
    EXPECT_FALSE(MatchesAnyWildcard("a.png", {"*.def", "*.map"}));
    // An empty name is refused even by "*", as in WildcardMatch.
    EXPECT_FALSE(MatchesAnyWildcard("", {"*"}));
}

TEST(WildcardsTest, NullArgumentsAreReported) {
    Debugger::Simulation debugger(false);
    LogCapture capture;
    EXPECT_FALSE(WildcardMatch(nullptr, "*"));
    // The assertion text is the checked condition.
    EXPECT_EQ(capture.GetAssertions(), std::vector<std::string>{"search && pattern"});
}
