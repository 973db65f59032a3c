/*
 * Tests Port on its own. It covers parsing text into each storage type with SetFromText and
 * printing it with ToText, comparing against text or against another object, the OnPortChanged
 * event, and the enum-table helpers AddDelimitedEnumValues, InternalGetEnumValue and
 * EnumValueToText. The fixture registers PortProbe for its lifetime and finds ports by name. The
 * table-driven tests apply each case to a fresh probe, so earlier writes cannot leak into later
 * ones. The declaration tests build Ports directly, with offset 0, and never touch an object.
 */
#include "engine/objects/Port.h"

#include "engine/base/LogCapture.h"
#include "engine/objects/Object.h"
#include "engine/objects/TypeInfo.h"
#include "tests/engine/objects/PortProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class PortTest : public ::testing::Test {
protected:
    Port& GetPort(const char* name) {
        // EXPECT is used rather than ASSERT because gtest's ASSERT macros cannot be used in a
        // function that returns a value.
        Port* port = m_probe.FindPort(name);
        EXPECT_NE(port, nullptr) << name;
        return *port;
    }

    // Declared before m_probe, so s_type is set before the probe is built. Members are destroyed
    // in reverse order, so the probe also goes before its TypeInfo.
    std::unique_ptr<TypeInfo> m_type = PortProbe::Register();
    PortProbe m_probe;
};

// One SetFromText followed by ToText on a fresh probe.
struct TextCase {
    const char* port;
    const char* input;
    const char* text;
};

// Numbers skip leading white space and ignore trailing text. Unreadable or out-of-range numbers
// give 0. int16 keeps the low 16 bits, so 70000 - 65536 = 4464. Vectors accept spaces, commas and
// brackets, leave missing components at 0 and drop extra ones. bool accepts only "1" and "true" in
// any case. Enums accept a name in any case or an index.
const TextCase kTextCases[] = {
    {"float", "0.5", "0.500000"},
    {"float", "1", "1.000000"},
    {"float", "  -2.25xyz", "-2.250000"},
    {"float", "+4", "4.000000"},
    {"float", "abc", "0.000000"},
    {"float", "", "0.000000"},
    {"float", "1e99", "0.000000"},  // out of range, as stof would refuse it
    {"int16", "-5", "-5"},
    {"int16", "70000", "4464"},  // the low 16 bits of the int
    {"int16", "32768", "-32768"},
    {"int", "42", "42"},
    {"int", " \t7 apples", "7"},
    {"int", "-12", "-12"},
    {"int", "x", "0"},
    {"int", "99999999999", "0"},
    {"int", "2.9", "2"},
    {"int", "0x10", "0"},  // base 10 only
    {"string", "two words", "two words"},
    {"string", "Mixed Case", "Mixed Case"},
    {"defName", "Default", "Default"},
    {"text", "", ""},
    {"filePath", "fonts/a.ttf", "fonts/a.ttf"},
    {"texture", "ui/button", "ui/button"},
    {"font", "Arial", "Arial"},
    {"vec2", "10 20", "10.000000 20.000000"},
    {"vec2", "(10, 20)", "10.000000 20.000000"},
    {"vec2", "1,2", "1.000000 2.000000"},
    {"vec2", "10", "10.000000 0.000000"},
    {"vec2", "", "0.000000 0.000000"},
    {"vec3", "1 2 3 4", "1.000000 2.000000 3.000000"},
    {"vec4", "1 2", "1.000000 2.000000 0.000000 0.000000"},
    {"vec3B", "(0.5 0.25 1)", "0.500000 0.250000 1.000000"},
    {"vec4B", "1 2 3 4", "1.000000 2.000000 3.000000 4.000000"},
    {"intVec2", "(5,6)", "5 6"},
    {"intVec3", "1 x 3", "1 0 3"},
    {"intVec4", "1 2 3 4", "1 2 3 4"},
    {"intVec4B", "-1 -2", "-1 -2 0 0"},
    {"color3", "1 0 0.5", "1.000000 0.000000 0.500000"},
    {"color", "1 0 0", "1.000000 0.000000 0.000000 1.000000"},
    {"color", "1 0 0 0.5", "1.000000 0.000000 0.000000 0.500000"},
    // A ")" is left after the blue component, so the alpha is read, and there is none.
    {"color", "(1, 0, 0)", "1.000000 0.000000 0.000000 0.000000"},
    {"color", "(1, 0, 0, 0.25)", "1.000000 0.000000 0.000000 0.250000"},
    {"bool", "1", "1"},
    {"bool", "TRUE", "1"},
    {"bool", "true", "1"},
    {"bool", "yes", "0"},
    {"bool", "", "0"},
    {"bool", "2", "0"},
    {"enum", "Center", "center"},
    {"enum", "2", "right"},
    {"enum16", "B", "b"},
    {"flags", "disabled|locked", "disabled|locked"},
    {"flags", "2|4", "hideWhenDisabled|noLayoutEdit"},
    {"flags", "all", "all"},
    {"unknown", "anything", ""},
};

TEST_F(PortTest, SetFromTextThenToTextGivesTheTypesTextForm) {
    for (const TextCase& test : kTextCases) {
        PortProbe probe;
        Port& port = GetPort(test.port);
        // The Port was found through m_probe but is applied to a different probe. It addresses a
        // member of whichever object it is given.
        port.SetFromText(probe, test.input);
        EXPECT_EQ(port.ToText(probe), test.text) << test.port << " from '" << test.input << "'";
    }
}

TEST_F(PortTest, ValuesLandInTheMembers) {
    // Expected members: enum16 "b" is 6 (following a=5), flags "disabled|locked" is 1|8 = 9, and a
    // three-number color gets alpha 1.
    GetPort("vec2").SetFromText(m_probe, "(10, 20)");
    GetPort("color").SetFromText(m_probe, "1 0 0");
    GetPort("bool").SetFromText(m_probe, "TRUE");
    GetPort("int16").SetFromText(m_probe, "-7");
    GetPort("flags").SetFromText(m_probe, "disabled|locked");
    GetPort("enum16").SetFromText(m_probe, "b");
    GetPort("intVec3").SetFromText(m_probe, "4 5 6");

    EXPECT_EQ(m_probe.m_vec2, (PortVec2{10.0f, 20.0f}));
    EXPECT_EQ(m_probe.m_color, (PortColor{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(m_probe.m_bool);
    EXPECT_EQ(m_probe.m_int16, -7);
    EXPECT_EQ(m_probe.m_flags, 9);
    EXPECT_EQ(m_probe.m_enum16, 6);
    EXPECT_EQ(m_probe.m_intVec3, (PortIntVec3{4, 5, 6}));
    // Neighbouring members are untouched by a vector write.
    EXPECT_EQ(m_probe.m_intVec2, (PortIntVec2{0, 0}));
    EXPECT_EQ(m_probe.m_intVec4, (PortIntVec4{0, 0, 0, 0}));
}

TEST_F(PortTest, EverySetRaisesOnPortChangedWithThePortEvenWithoutAChange) {
    struct Listener : EventReceiver {
        void OnChanged(const Port& port) { changed.push_back(&port); }
        std::vector<const Port*> changed;
    } listener;
    m_probe.OnPortChanged.Connect(&listener, MakeDelegate<&Listener::OnChanged>(&listener));

    Port& port = GetPort("int");
    port.SetFromText(m_probe, "3");
    // The same value twice still raises two events.
    port.SetFromText(m_probe, "3");
    // The unknown code stores nothing, yet the event is still raised.
    GetPort("unknown").SetFromText(m_probe, "x");

    // Compared by address: the event carries the Port that was set.
    EXPECT_EQ(listener.changed, (std::vector<const Port*>{&port, &port, &GetPort("unknown")}));
}

// The probe holds stored; does it equal compared?
struct EqualsTextCase {
    const char* port;
    const char* stored;
    const char* compared;
    bool equal;
};

// The stored and compared texts are both parsed. Floats compare with no tolerance, an int ignores
// trailing words, and a three-number color (alpha 1) differs from the bracketed form, which reads
// alpha 0.
const EqualsTextCase kEqualsTextCases[] = {
    {"float", "0.5", "0.50", true},
    {"float", "0.5", "0.5000001", false},  // no tolerance
    {"int", "7", "7 apples", true},
    {"string", "Abc", "abc", false},  // strings compare case-sensitively
    {"string", "Abc", "Abc", true},
    {"vec2", "1 2", "(1, 2)", true},
    {"vec2", "1 2", "1 3", false},
    {"color", "1 0 0", "1 0 0 1", true},
    {"color", "1 0 0", "(1, 0, 0)", false},  // that text has alpha 0
    {"bool", "true", "1", true},
    {"bool", "true", "yes", false},
    {"enum", "center", "CENTER", true},
    {"flags", "disabled|locked", "9", true},
    {"intVec4", "1 2 3 4", "1 2 3", false},
    {"unknown", "a", "b", true},  // stores nothing, so nothing differs
};

TEST_F(PortTest, EqualsTextParsesTheTextAsSetFromTextWould) {
    for (const EqualsTextCase& test : kEqualsTextCases) {
        PortProbe probe;
        Port& port = GetPort(test.port);
        port.SetFromText(probe, test.stored);
        EXPECT_EQ(port.EqualsText(probe, test.compared), test.equal)
            << test.port << ": '" << test.stored << "' against '" << test.compared << "'";
    }
}

TEST_F(PortTest, EqualsObjectComparesEveryComponentOfBothObjects) {
    // Two default-built probes match on every registered port, the unknown one included.
    for (const std::shared_ptr<Port>& port : m_type->GetAllPorts()) {
        PortProbe other;
        EXPECT_TRUE(port->EqualsObject(m_probe, other)) << port->m_name;
    }
    PortProbe other;
    other.m_vec4[3] = 0.5f;
    other.m_text = "x";
    // Only the fourth component of vec4 differs, and that is enough to make it unequal. The vec3
    // port is unaffected by the change.
    EXPECT_FALSE(GetPort("vec4").EqualsObject(m_probe, other));
    EXPECT_FALSE(GetPort("text").EqualsObject(m_probe, other));
    EXPECT_TRUE(GetPort("vec3").EqualsObject(m_probe, other));
}

TEST(PortDeclarationTest, IsEnumTypeHoldsForTheThreeEnumerationCodesOnly) {
    // Runs through every code from PORT_FLOAT up to one past PORT_FONT.
    for (int type = PORT_FLOAT; type <= PORT_FONT + 1; ++type) {
        // The arguments are name, type code, flags, offset 0, an empty string and the enum table
        // text.
        const Port port("p", type, 0, 0, "", "a");
        EXPECT_EQ(port.IsEnumType(), type == PORT_ENUM || type == PORT_ENUM16 || type == PORT_FLAGS) << type;
    }
}

struct EnumTableCase {
    const char* text;
    std::vector<std::pair<std::string, int>> entries;
};

TEST(PortDeclarationTest, AddDelimitedEnumValuesReadsNamesAndValues) {
    // "," and ";" both delimit entries. An unnumbered entry takes the previous value plus one, so
    // after max=2147483647 it wraps to -2147483648.
    const EnumTableCase cases[] = {
        {"left,center,right", {{"left", 0}, {"center", 1}, {"right", 2}}},
        {"all=-1,none=0,disabled=1,hideWhenDisabled=2,noLayoutEdit=4,locked=8,hidden=16,deleted=32",
         {{"all", -1},
          {"none", 0},
          {"disabled", 1},
          {"hideWhenDisabled", 2},
          {"noLayoutEdit", 4},
          {"locked", 8},
          {"hidden", 16},
          {"deleted", 32}}},
        {"a=5,b", {{"a", 5}, {"b", 6}}},
        {"x;y=3;z", {{"x", 0}, {"y", 3}, {"z", 4}}},
        // White space is not a delimiter: it stays part of the names.
        {" a , b", {{" a ", 0}, {" b", 1}}},
        // The value is the text after the first "=", read as a number.
        {"a=1=2,b=x", {{"a", 1}, {"b", 0}}},
        // A trailing delimiter names nothing.
        {"a,b,", {{"a", 0}, {"b", 1}}},
        {"max=2147483647,next", {{"max", 2147483647}, {"next", -2147483647 - 1}}},
    };
    for (const EnumTableCase& test : cases) {
        const Port port("p", PORT_ENUM, 0, 0, "", test.text);
        EXPECT_EQ(port.m_enumValues, test.entries) << test.text;
    }
}

TEST(PortDeclarationTest, AddDelimitedEnumValuesAppendsToTheTable) {
    Port port("p", PORT_FLAGS, 0, 0, "", "a=1");
    // Numbering continues from the existing table: a=1, then b=4 and c=4+1=5.
    port.AddDelimitedEnumValues("b=4,c");
    EXPECT_EQ(port.m_enumValues, (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 4}, {"c", 5}}));
}

struct EnumValueCase {
    const char* text;
    int value;
    const char* log;  // the whole log output
};

// Tokens split on "|" are matched as names in any case or read as numbers, and the results are
// ORed together. Empty tokens are skipped. For "disabled|3", 1|3 gives 3.
TEST(PortDeclarationTest, InternalGetEnumValueOrsNamesAndNumbers) {
    const Port port("p", PORT_FLAGS, 0, 0, "",
                    "all=-1,none=0,disabled=1,hideWhenDisabled=2,noLayoutEdit=4,locked=8,hidden=16,deleted=32");
    const std::string validNames =
        "--'all'\n--'none'\n--'disabled'\n--'hideWhenDisabled'\n--'noLayoutEdit'\n"
        "--'locked'\n--'hidden'\n--'deleted'\n";
    const EnumValueCase cases[] = {
        {"disabled|locked", 9, ""},
        {"2|4", 6, ""},
        {"DISABLED", 1, ""},
        {"all", -1, ""},
        {"", 0, ""},
        {"|disabled||", 1, ""},
        {"disabled|3", 3, ""},
        // A negative number is only accepted through a name.
        {"-1", 0, "Trying to assign invalid enum port value of '-1', valid values are:\n"},
        // The first bad token stops the reading; what matched before it stays.
        {"hidden|bogus|locked", 16, "Trying to assign invalid enum port value of 'bogus', valid values are:\n"},
    };
    for (const EnumValueCase& test : cases) {
        LogCapture capture;
        EXPECT_EQ(port.InternalGetEnumValue(test.text), test.value) << test.text;
        // When an error is expected, the log continues with every valid name, each prefixed by
        // "--", in table order.
        const std::string expectedLog = *test.log == '\0' ? "" : test.log + validNames;
        EXPECT_EQ(capture.GetText(), expectedLog) << test.text;
    }
}

TEST(PortDeclarationTest, InternalGetEnumValueOfA16BitEnumerationKeepsTheLowBits) {
    // 65537 is 0x10001, and the low 16 bits give 1.
    const Port port("p", PORT_ENUM16, 0, 0, "", "big=65537");
    EXPECT_EQ(port.InternalGetEnumValue("big"), 1);
}

TEST(PortDeclarationTest, EnumValueToTextNamesTheValueOrItsBits) {
    const Port flags("p", PORT_FLAGS, 0, 0, "",
                     "all=-1,none=0,disabled=1,hideWhenDisabled=2,noLayoutEdit=4,locked=8,hidden=16,deleted=32");
    // "one" and "uno" share the value 1, and high holds only bit 31.
    const Port shared("p", PORT_ENUM, 0, 0, "", "one=1,uno=1,high=-2147483648");
    // An exact value match gives that entry's name. Otherwise the result joins the names of the
    // single-bit entries whose bits are set, and 0 with no exact entry gives "".
    const std::pair<const Port*, std::pair<int, const char*>> cases[] = {
        {&flags, {3, "disabled|hideWhenDisabled"}},
        {&flags, {9, "disabled|locked"}},
        {&flags, {-1, "all"}},
        {&flags, {0, "none"}},
        {&flags, {64, ""}},            // no entry for the bit
        {&flags, {64 | 8, "locked"}},  // bits without an entry are left out
        {&shared, {1, "one"}},         // the first of the names sharing a value
        {&shared, {0, ""}},
        {&shared, {-2147483647, "one|high"}},  // bits 0 and 31
    };
    for (const auto& [port, test] : cases) {
        EXPECT_EQ(port->EnumValueToText(test.first), test.second) << test.first;
    }
}

TEST(PortDeclarationTest, EnumerationWithoutTableOrOnAnotherTypeIsAProgrammingError) {
    LogCapture capture;
    // An enumeration type given no table asserts "extra" and leaves the table empty.
    Port withoutTable("p", PORT_ENUM, 0, 0, "", nullptr);
    EXPECT_TRUE(withoutTable.m_enumValues.empty());
    Port notEnum("p", PORT_INT, 0, 0, "", nullptr);
    // Adding a table to an int port asserts "IsEnumType()" and adds nothing.
    notEnum.AddDelimitedEnumValues("a,b");
    EXPECT_TRUE(notEnum.m_enumValues.empty());
    EXPECT_EQ(capture.GetAssertions(), (std::vector<std::string>{"extra", "IsEnumType()"}));
}

}  // namespace
