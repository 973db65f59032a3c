/*
 * Tests how each value type a variable can hold reads text and prints itself, and when OnChanged
 * fires. kTextForms lists one set per row. The test sends each row, by its type name, to
 * CheckTextForm<T>, which builds a fresh variable, sets its start text and then sets its input.
 * Two smaller tests cover direct writes to m_value and ReleaseStorage.
 */
#include "engine/console/Cvar.h"

#include "tests/engine/console/ConsoleRegistryTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One set from text: the variable starts at the value read from start, then input is set.
struct TextForm {
    // Must spell one of the types checked in the dispatch below. Any other text is run as
    // FlexVector2<float>.
    const char* type;
    const char* start;
    const char* input;
    const char* printed;  // ToString afterwards
    bool changed;         // whether OnChanged was raised
};

// Notable rows: a number followed by junk keeps the number ("12abc" gives 12); a value outside the
// type's range keeps the old value; strings take only their first whitespace-separated word and
// compare case-sensitively ("OLD" replaces "old"); floats print to six significant digits
// (0.1234567 gives 0.123457).
const TextForm kTextForms[] = {
    {"bool", "0", "1", "1", true},
    {"bool", "1", "0", "0", true},
    {"bool", "0", " \t1trailing", "1", true},
    // Words are not read; a failed read keeps the old value (a stream alone would store 0).
    {"bool", "1", "true", "1", false},
    {"bool", "0", "true", "0", false},
    {"bool", "0", "2", "0", false},
    {"bool", "1", "-1", "1", false},
    {"bool", "1", "", "1", false},
    {"bool", "1", "1", "1", false},

    {"int", "0", "-42", "-42", true},
    {"int", "0", "+7", "7", true},
    {"int", "5", "12abc", "12", true},
    {"int", "5", "abc", "5", false},
    {"int", "5", "99999999999", "5", false},
    {"int", "5", "-2147483648", "-2147483648", true},
    {"int", "5", "5", "5", false},

    {"unsigned int", "5", "42", "42", true},
    {"unsigned int", "5", "4294967295", "4294967295", true},
    // No sign: a stream would turn -1 into 4294967295.
    {"unsigned int", "5", "-1", "5", false},
    {"unsigned int", "5", "+1", "5", false},
    {"unsigned int", "5", "4294967296", "5", false},
    {"unsigned int", "5", " 7", "7", true},

    {"std::string", "old", "new", "new", true},
    {"std::string", "old", "two words", "two", true},
    {"std::string", "old", "\t lead", "lead", true},
    {"std::string", "old", "", "old", false},
    {"std::string", "old", "old", "old", false},
    {"std::string", "old", "OLD", "OLD", true},

    {"FlexVector2<int>", "0 0", "1920 1080", "( 1920, 1080 )", true},
    {"FlexVector2<int>", "1 2", "-3\t\n-4", "( -3, -4 )", true},
    // The printed form is not read back.
    {"FlexVector2<int>", "1 2", "( 1920, 1080 )", "( 1, 2 )", false},
    // Components are read in turn: a bad y keeps the old y but takes the new x.
    {"FlexVector2<int>", "1 2", "7 x", "( 7, 2 )", true},
    {"FlexVector2<int>", "1 2", "7", "( 7, 2 )", true},
    {"FlexVector2<int>", "1 2", "1920,1080", "( 1920, 2 )", true},
    {"FlexVector2<int>", "1 2", "1 2", "( 1, 2 )", false},

    {"FlexVector2<float>", "0 0", "1.32 1.78", "( 1.32, 1.78 )", true},
    {"FlexVector2<float>", "0 0", "0.1234567 -2e3", "( 0.123457, -2000 )", true},
    {"FlexVector2<float>", "1 1", "1e39 5", "( 1, 1 )", false},
    {"FlexVector2<float>", "1 1", "nan inf", "( 1, 1 )", false},
    {"FlexVector2<float>", "1 1", "1.0 1", "( 1, 1 )", false},
};

// Every row uses the same name. Each variable is destroyed at the end of this call, before the
// next row builds its own, so the names never clash.
template <class T>
void CheckTextForm(const TextForm& form) {
    Cvar<T> cvar("test_textForm", "", 0, "", T{});
    // The start value is set before the counter connects, so only the set under test is counted.
    cvar.SetFromString(form.start);
    ChangeCounter counter;
    counter.Watch(cvar);

    cvar.SetFromString(form.input);
    EXPECT_EQ(cvar.ToString(), form.printed);
    // Each row sets the variable once, so the event fires exactly once or not at all.
    EXPECT_EQ(counter.count, form.changed ? 1 : 0);
}

// The registry fixture checks that each test-local variable is unregistered again.
class CvarTest : public ConsoleRegistryTest {};

TEST_F(CvarTest, ReadsAndPrintsTheTextFormOfEachType) {
    for (const TextForm& form : kTextForms) {
        // Names the type, start text and input of the failing row.
        SCOPED_TRACE(std::string(form.type) + " from " + form.start + ": \"" + form.input + "\"");
        const std::string type = form.type;
        // Strings are compared because each row names its type as text. The final else takes
        // FlexVector2<float>.
        if (type == "bool") {
            CheckTextForm<bool>(form);
        } else if (type == "int") {
            CheckTextForm<int>(form);
        } else if (type == "unsigned int") {
            CheckTextForm<unsigned int>(form);
        } else if (type == "std::string") {
            CheckTextForm<std::string>(form);
        } else if (type == "FlexVector2<int>") {
            CheckTextForm<FlexVector2<int>>(form);
        } else {
            CheckTextForm<FlexVector2<float>>(form);
        }
    }
}

// Writing m_value directly bypasses change notification. IsModified tracks the value against the
// default, not a record of writes.
TEST_F(CvarTest, DirectWritesRaiseNothingAndCountAsModified) {
    Cvar<FlexVector2<int>> size("test_size", "", 0, "", {1280, 720});
    ChangeCounter counter;
    counter.Watch(size);
    EXPECT_FALSE(size.IsModified());

    // Changes one component in place and leaves the default untouched.
    size.m_value.x = 5;
    EXPECT_EQ(counter.count, 0);
    EXPECT_TRUE(size.IsModified());
    EXPECT_EQ(size.GetDefaultValue(), (FlexVector2<int>{1280, 720}));

    // Setting back to the default raises the event, because the value differs from the current
    // one. IsModified then reads false again.
    size.SetFromString("1280 720");
    EXPECT_EQ(counter.count, 1);
    EXPECT_FALSE(size.IsModified());
}

// ReleaseStorage clears both the value and the default of a string variable. A number variable
// keeps its value.
TEST_F(CvarTest, ReleaseStorageEmptiesStringsOnly) {
    Cvar<std::string> text("test_text", "", 0, "", "a default long enough to live on the heap");
    text.SetFromString("value");
    text.ReleaseStorage();
    EXPECT_EQ(text.m_value, "");
    EXPECT_EQ(text.GetDefaultValue(), "");

    Cvar<int> number("test_releasedNumber", "", 0, "", 3);
    number.ReleaseStorage();
    EXPECT_EQ(number.m_value, 3);
}

}  // namespace
