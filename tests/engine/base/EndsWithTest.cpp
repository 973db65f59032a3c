/*
 * Checks EndsWith, which compares a suffix without regard to case, on a table of text and suffix
 * pairs, and checks that a null text gives false and is reported as a failed assertion.
 */
#include "engine/base/EndsWith.h"

#include "engine/base/LogCapture.h"
#include "platform/os/Debugger.h"

#include <gtest/gtest.h>

TEST(EndsWithTest, ComparesTheSuffixWithoutRegardToCase) {
    struct Case {
        const char* text;
        const char* suffix;
        bool endsWith;
    };
    // An empty suffix matches any text, and a suffix longer than the text, as ".map" against
    // "map", never matches.
    const Case cases[] = {
        {"Map1.MAP", ".map", true},   {"", ".map", false},    {"map", ".map", false}, {"a.def", ".DEF", true},
        {"a.def.bak", ".def", false}, {".map", ".map", true}, {"abc", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EndsWith(c.text, c.suffix), c.endsWith) << c.text << " / " << c.suffix;
    }
}

TEST(EndsWithTest, ANullArgumentIsReported) {
    Debugger::Simulation debugger(false);
    LogCapture capture;
    EXPECT_FALSE(EndsWith(nullptr, ".map"));
    EXPECT_EQ(capture.GetAssertions(), std::vector<std::string>{"cstr && endsWith"});
}
