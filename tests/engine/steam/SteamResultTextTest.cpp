// Result-code texts and the error message built from them.
#include "engine/steam/FormatSteamError.h"
#include "engine/steam/SteamResultText.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

// Samples the table's first and last entries and a few in between, including texts without the
// usual full stop.
TEST(SteamResultText, GivesThePlatformTextOfEachCode) {
    const struct {
        int result;
        const char* text;
    } cases[] = {
        {0, "None"},  // first entry, no full stop
        {1, "Success"},
        {2, "Failure."},
        {15, "Access is denied."},
        {37, "IO Failure."},
        {61, "The requested new password is not legal."},
        {64, "The requested new password is not legal"},  // repeats 61 without the full stop
        {100, "Can't perform operation till payment has settled."},
        {101, "Needs to provide a valid captcha."},  // last entry
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(SteamResultText(c.result), c.text) << c.result;
    }
}

TEST(SteamResultText, CodesOutsideTheTableReadUnknown) {
    // Any code below 0 or above 101, including the int extremes, reads Unknown.
    for (int result : {-1, 102, 1000, INT_MIN, INT_MAX}) {
        EXPECT_STREQ(SteamResultText(result), "Unknown") << result;
    }
}

TEST(SteamResultText, EveryCodeHasItsOwnText) {
    std::set<std::string> texts;
    for (int result = 0; result <= 101; ++result) {
        const std::string text = SteamResultText(result);
        EXPECT_FALSE(text.empty()) << result;
        EXPECT_NE(text, "Unknown") << result;
        texts.insert(text);
    }
    // 102 distinct texts for codes 0 to 101 means no two codes share a text; 61 and 64 differ only
    // in the full stop.
    EXPECT_EQ(texts.size(), 102u);
}

TEST(FormatSteamError, JoinsContextTextAndCode) {
    EXPECT_EQ(FormatSteamError("Failed to create item.", 15),
              "Failed to create item. Steam error: Access is denied. (15)");
    EXPECT_EQ(FormatSteamError("Failed to update item.", 1), "Failed to update item. Steam error: Success (1)");
    EXPECT_EQ(FormatSteamError("Failed to update item.", 250), "Failed to update item. Steam error: Unknown (250)");
    // The context is copied as it is, so % sequences in it are not treated as format directives.
    EXPECT_EQ(FormatSteamError("100% sure %s", -3), "100% sure %s Steam error: Unknown (-3)");
}
