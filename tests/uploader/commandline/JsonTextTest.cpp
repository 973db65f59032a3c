// JSON string literals of any bytes: each parses back, to the text where it was UTF-8.
#include "uploader/commandline/JsonText.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/encodings.h>
#include <rapidjson/error/en.h>

#include <string>

namespace {
// The text the literal stands for, after checking it is valid JSON in valid UTF-8.
std::string ParseBack(const std::string& literal) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseValidateEncodingFlag>(literal.c_str(), literal.size());
    EXPECT_FALSE(document.HasParseError()) << literal << ": " << rapidjson::GetParseError_En(document.GetParseError());
    return document.HasParseError() || !document.IsString()
               ? std::string()
               : std::string(document.GetString(), document.GetStringLength());
}

TEST(JsonTextTest, EveryTextGivesValidJsonAndUtf8ComesBackUnchanged) {
    struct Case {
        std::string text;
        std::string expected;  // what the literal reads as
    };
    const std::string replacement = "\xEF\xBF\xBD";
    const Case kCases[] = {
        {"plain", "plain"},
        {"quote \" backslash \\ tab \t line \n", "quote \" backslash \\ tab \t line \n"},
        {std::string("nul \0 bell \a del \x7F", 18), std::string("nul \0 bell \a del \x7F", 18)},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x97\xBA", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x97\xBA"},
        // A path in Latin-1, a cut sequence, an overlong "/", a surrogate, above U+10FFFF.
        {"/maps/\xFF\xE9t\xE9.map", "/maps/" + replacement + replacement + "t" + replacement + ".map"},
        {"cut \xE2\x82", "cut " + replacement + replacement},
        {"\xC0\xAF", replacement + replacement},
        {"\xED\xA0\x80", replacement + replacement + replacement},
        {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},
        {"\x80 lone", replacement + " lone"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(ParseBack(JsonQuote(c.text)), c.expected) << c.text;
}
}  // namespace
