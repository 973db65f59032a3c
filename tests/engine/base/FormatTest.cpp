/*
 * Checks Format, a printf-style formatter that reports problems with tinyformat's messages. The
 * first test runs well-formed conversions and requires that no assertion is raised. The second
 * feeds formats that do not match their arguments. For each it requires three things: the
 * formatter's message as the first captured assertion, no log text, and output cut off where
 * formatting had to stop.
 */
#include "engine/base/Format.h"

#include "engine/base/LogCapture.h"

#include <gtest/gtest.h>

namespace {
// The values are not consecutive, which shows that enumerators print as their numbers under %d and
// %s alike.
enum Visibility {
    VISIBILITY_PUBLIC = 0,
    VISIBILITY_PRIVATE = 2,
};

struct FormatCase {
    std::string actual;
    std::string expected;
};

// The call is held in a lambda so it runs only inside the capture opened for its own case.
struct MismatchCase {
    const char* why;
    std::function<std::string()> format;
    std::string expected;
    std::string assertion;
};
}  // namespace

TEST(FormatTest, FormatsPrintfConversions) {
    LogCapture capture;
    const std::string text = "text";
    // The argument's type decides the output more than the conversion letter does: %s prints 42
    // and true as "42" and "true", %d on a string prints the string, and a null char pointer
    // prints "(null)". A negative * width such as -4 left-aligns the value in four columns.
    const FormatCase cases[] = {
        {Format("plain"), "plain"},
        {Format("%s(%i): ", "def/a.def", 12), "def/a.def(12): "},
        {Format("%s", text), "text"},
        {Format("%d %u %x %X %o", -5, 7u, 255, 255, 8), "-5 7 ff FF 10"},
        {Format("%c%c", 'o', 107), "ok"},
        {Format("%.2f %e %g", 3.14159, 2.0, 0.5), "3.14 2.000000e+00 0.5"},
        {Format("[%5s][%-5s][%.2s]", "ab", "cd", "xyz"), "[   ab][cd   ][xy]"},
        {Format("[%05d][%+d][% d][%-4d]", 42, 3, 4, 5), "[00042][+3][ 4][5   ]"},
        {Format("[%*d][%-*d][%.*f]", 4, 7, 3, 8, 1, 2.25), "[   7][8  ][2.2]"},
        {Format("[%*d]", -4, 7), "[7   ]"},
        {Format("100%% sure"), "100% sure"},
        {Format("%ld %lld %hd %zu", 5L, 6LL, 7, size_t{8}), "5 6 7 8"},
        {Format("%s %s %s", 42, 1.5, true), "42 1.5 true"},
        {Format("%d", "not a number"), "not a number"},
        {Format("%d %s", VISIBILITY_PRIVATE, VISIBILITY_PUBLIC), "2 0"},
        {Format("%s", static_cast<const char*>(nullptr)), "(null)"},
        {Format("%s", "caf\xC3\xA9"), "caf\xC3\xA9"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
    // Checked once after every case has run, so any well-formed format that raised an assertion
    // fails here.
    EXPECT_TRUE(capture.GetAssertions().empty());
}

// A mismatch between format and arguments is reported with the formatter's message, and the
// text still holds everything that could be formatted.
TEST(FormatTest, ReportsMismatchesAndKeepsWhatCouldBeFormatted) {
    // In "[%*d]" with only 5, the 5 is taken as the width and no value is left, so output stops
    // after "[". An argument with no conversion, as in "Cachesize: " with 5, is still appended to
    // the text.
    const MismatchCase cases[] = {
        {"argument without conversion", [] { return Format("Cachesize: ", 5); }, "Cachesize: 5",
         "tinyformat: Not enough conversion specifiers in format string"},
        {"conversion without argument", [] { return Format("a %s b %s c", "x"); }, "a x b ",
         "tinyformat: Too many conversion specifiers in format string"},
        {"literal percent as format", [] { return Format("100%"); }, "100",
         "tinyformat: Too many conversion specifiers in format string"},
        {"spec cut by the end", [] { return Format("value %-5", 1); }, "value ",
         "tinyformat: Conversion spec incorrectly terminated by end of string"},
        {"%n", [] { return Format("%n", 3); }, "3", "tinyformat: %n conversion spec not supported"},
        {"%a", [] { return Format("%a", 1.5); }, "1.5", "tinyformat: the %a and %A conversion specs are not supported"},
        {"width takes the last argument", [] { return Format("[%*d]", 5); }, "[",
         "tinyformat: Not enough format arguments"},
        {"precision without argument", [] { return Format("[%*.*d]", 5); }, "[",
         "tinyformat: Not enough arguments to read variable precision"},
        {"width from a string", [] { return Format("[%*d]", "wide", 7); }, "[7]",
         "tinyformat: Cannot convert from argument type to integer for use as variable width or precision"},
    };
    for (const MismatchCase& c : cases) {
        // A new capture per case keeps earlier cases' assertions out; only the front assertion is
        // compared.
        LogCapture capture;
        EXPECT_EQ(c.format(), c.expected) << c.why;
        ASSERT_FALSE(capture.GetAssertions().empty()) << c.why;
        EXPECT_EQ(capture.GetAssertions().front(), c.assertion) << c.why;
        EXPECT_EQ(capture.GetText(), "") << c.why;
    }
}
