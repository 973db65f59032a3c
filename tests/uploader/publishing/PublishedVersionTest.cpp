// The version count the uploader keeps in an item's metadata.
#include "uploader/publishing/PublishedVersion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// Only "version=" followed by a decimal without sign, leading zero or trailing text, from 1 to
// 18446744073709551615, reads as a count; zero, one past that maximum and "Version" all give
// nullopt.
TEST(PublishedVersionTest, ReadsOnlyACountItWrote) {
    const struct {
        const char* metadata;
        std::optional<uint64_t> version;
    } kCases[] = {
        {"version=1", 1},
        {"version=18446744073709551615", 18446744073709551615ull},
        {"", std::nullopt},
        {"version=", std::nullopt},
        {"version=0", std::nullopt},
        {"version=012", std::nullopt},
        {"version=-1", std::nullopt},
        {"version=+1", std::nullopt},
        {"version=1 ", std::nullopt},
        {"version=18446744073709551616", std::nullopt},
        {"Version=3", std::nullopt},
        {"made by the game", std::nullopt},
    };
    for (const auto& testCase : kCases)
        EXPECT_EQ(PublishedVersionOf(testCase.metadata), testCase.version) << '"' << testCase.metadata << '"';
    // What PublishedVersionMetadata writes for 42 must read back as 42.
    EXPECT_EQ(PublishedVersionOf(PublishedVersionMetadata(42)), 42u);
}
