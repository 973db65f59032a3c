#include "engine/base/ci_string.h"

#include <gtest/gtest.h>

#include <map>

TEST(ci_string, EqualityIgnoresLetterCase) {
    EXPECT_EQ(ci_string("cvar.Set"), ci_string("CVAR.SET"));
    EXPECT_EQ(ci_string("app_fullScreen"), ci_string("APP_fullscreen"));
    EXPECT_NE(ci_string("app_fullScreen"), ci_string("app_fullScreen1"));
    EXPECT_EQ(ci_string("Screens").find('R'), 2u);
}

TEST(ci_string, OrdersAsIfUpperCase) {
    // "_" lies between the upper- and lower-case letters, so folding to upper case decides
    // whether a name with "_" sorts before or after a letter: after, in any case.
    EXPECT_LT(ci_string("app_fullScreen"), ci_string("APP_FULLSCREENREFRESHRATE"));
    EXPECT_LT(ci_string("appa"), ci_string("app_"));
    EXPECT_LT(ci_string("APPA"), ci_string("app_"));
    EXPECT_LT(ci_string("abc"), ci_string("ABCD"));
}

// Bytes outside ASCII are not folded and sort after every ASCII byte, whatever the locale.
TEST(ci_string, NonAsciiBytesCompareUnfoldedAsUnsigned) {
    EXPECT_NE(ci_string("\xe9"), ci_string("\xc9"));
    EXPECT_LT(ci_string("z"), ci_string("\x80"));
    EXPECT_LT(ci_string("\x7f"), ci_string("\xff"));

    std::map<ci_string, int> names{{"\xff", 1}, {"a", 2}, {"B", 3}};
    EXPECT_EQ(names.begin()->second, 2);
    EXPECT_EQ(names.rbegin()->second, 1);
}

TEST(ci_string, ConvertsToAndFromStdString) {
    const std::string text("Mixed Case\0with nul", 19);
    EXPECT_EQ(ToStdString(ToCiString(text)), text);
}
