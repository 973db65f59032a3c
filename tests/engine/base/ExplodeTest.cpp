/*
 * Checks Explode, which cuts text at each occurrence of a delimiter of one or more characters and
 * drops the empty pieces that doubled, leading or trailing delimiters would leave, and checks that
 * null arguments are reported as assertions and give an empty list.
 */
#include "engine/base/Explode.h"

#include "engine/base/LogCapture.h"
#include "platform/os/Debugger.h"

#include <gtest/gtest.h>

using Pieces = std::vector<std::string>;

TEST(ExplodeTest, SplitsAtTheDelimiterAndDropsEmptyPieces) {
    struct Case {
        const char* text;
        const char* delimiter;
        Pieces pieces;
    };
    // Delimiter matching ignores case, so "AND" splits like "and"; an empty delimiter returns the
    // whole text as one piece, and empty text returns no pieces.
    const Case cases[] = {
        {"a..b", ".", {"a", "b"}},
        {".", ".", {}},
        {".a.b.", ".", {"a", "b"}},
        {"gui.menu.screen", ".", {"gui", "menu", "screen"}},
        {"oneANDtwoandthree", "and", {"one", "two", "three"}},
        {"*.def;;*.map;", ";", {"*.def", "*.map"}},
        {"", ";", {}},
        {"whole", "", {"whole"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Explode(c.text, c.delimiter), c.pieces) << c.text << " at " << c.delimiter;
    }
}

TEST(ExplodeTest, NullArgumentsAreReportedAndGiveNothing) {
    Debugger::Simulation debugger(false);
    LogCapture capture;
    EXPECT_EQ(Explode(nullptr, "."), Pieces{});
    EXPECT_EQ(Explode("a.b", nullptr), Pieces{});
    EXPECT_EQ(capture.GetAssertions(), (std::vector<std::string>{"cstr && delimiter", "cstr && delimiter"}));
}
