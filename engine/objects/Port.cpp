/*
 * Implements the typed member access behind reflection. A Port stores a member's byte offset
 * within its object and a type code, and GetStorage maps that code to one of a few storage kinds.
 * Text from a def becomes a Value through Parse, is stored with Write, is read back with Read and
 * becomes text again through ValueToText. Comparisons work on Values, so "0.5" and "0.50" are
 * equal. Enum and flag ports keep a list of name/value pairs, built once from their extra text and
 * used in both directions.
 */
#include "engine/objects/Port.h"

#include "engine/base/Log.h"
#include "engine/base/Parser.h"
#include "engine/base/ci_string.h"
#include "engine/objects/Object.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>
#include <system_error>

namespace {

// Numbers are read like std::stof and std::stoi (base 10): leading white space skipped, a valid
// prefix converted, the rest ignored; no number or a number out of range gives 0. Unlike those,
// the reading ignores the process locale, which the toolkit changes after start-up.
template <class Number>
Number ParseNumber(std::string_view text) {
    // This matches space, tab, newline, vertical tab, form feed and carriage return, the set
    // std::isspace uses in the C locale.
    const auto isSpace = [](char c) {
        return c == ' ' || (c >= '\t' && c <= '\r');
    };
    std::size_t start = 0;
    while (start < text.size() && isSpace(text[start])) {
        ++start;
    }
    // from_chars rejects a leading '+'. The plus is skipped only when it is followed by something
    // other than '-', so "+7" reads 7, while "+-3" and a lone "+" still fail and give 0.
    if (start + 1 < text.size() && text[start] == '+' && text[start + 1] != '-') {
        ++start;
    }
    Number value{};
    const std::from_chars_result result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    // The digits are read only up to the first character that cannot continue the number, so
    // "12px" gives 12. No digits, or a value out of range such as "99999999999" for an int, gives
    // 0 rather than a partial value.
    return result.ec == std::errc() ? value : Number{};
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The lengths are checked first because compare only looks at a.size() characters.
    return a.size() == b.size() && ci_char_traits::compare(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

Port::Port(std::string name, int type, int flags, int offset, const char* description, const char* extra)
    : m_name(std::move(name)),
      m_type(type),
      m_flags(flags),
      m_offset(offset),
      m_description(description),
      m_extra(extra) {
    // An enum port's extra text lists its names. An enum port without one asserts and ends up with
    // no names, while other port types only keep the text in m_extra.
    if (IsEnumType()) {
        ASSERT_OR_RETURN(extra);
        AddDelimitedEnumValues(extra);
    }
}

void Port::SetFromText(Object& object, const std::string& text) const {
    // The member changes before the handlers run, so OnPortChanged handlers read the new value.
    Write(object, Parse(text));
    object.OnPortChanged.Raise(*this);
}

std::string Port::ToText(const Object& object) const {
    return ValueToText(Read(object));
}

bool Port::EqualsText(const Object& object, const std::string& text) const {
    // Parsed values are compared, not text, so "1.0" matches a stored 1.0f and an enum name
    // matches in any letter case.
    return Read(object) == Parse(text);
}

bool Port::EqualsObject(const Object& object, const Object& other) const {
    // Both sides go through Read, so unused vector components, which Read zeroes, never make two
    // values differ.
    return Read(object) == Read(other);
}

bool Port::IsEnumType() const {
    return m_type == PORT_ENUM || m_type == PORT_ENUM16 || m_type == PORT_FLAGS;
}

void Port::AddDelimitedEnumValues(const std::string& text) {
    ASSERT_OR_RETURN(IsEnumType());
    // Names are split on commas and semicolons, and each name may carry "=number".
    Parser parser(text, "Port::AddDelimitedEnumValues", ",;", PARSER_PLAIN);
    int next = 0;
    while (parser.GetPosition() < parser.GetTextLength()) {
        const std::string token = parser.NextToken();
        // A trailing delimiter leaves an empty token, which names nothing.
        if (token.empty()) {
            continue;
        }
        const std::size_t equals = token.find('=');
        // A name without '=' takes the previous value plus one, so "a,b=4,c" gives a=0, b=4 and
        // c=5. A name written as "b=" reads as 0.
        const int value =
            equals == std::string::npos ? next : ParseNumber<int>(std::string_view(token).substr(equals + 1));
        m_enumValues.emplace_back(token.substr(0, equals), value);
        // Wraps instead of overflowing after the largest int.
        next = static_cast<int>(static_cast<unsigned int>(value) + 1u);
    }
}

int Port::InternalGetEnumValue(const std::string& text) const {
    ASSERT(IsEnumType());
    // The text is split on '|' and the parts are ORed together: with a=1 and b=2, "A|b|8" gives
    // 1|2|8 = 11.
    Parser parser(text, "Port::InternalGetEnumValue", "|", PARSER_PLAIN);
    int result = 0;
    while (parser.GetPosition() < parser.GetTextLength()) {
        const std::string token = parser.NextToken();
        if (token.empty()) {
            continue;
        }
        const auto entry = std::find_if(m_enumValues.begin(), m_enumValues.end(),
                                        [&](const auto& named) { return EqualsIgnoringCase(named.first, token); });
        if (entry != m_enumValues.end()) {
            result |= entry->second;
        } else if (token[0] >= '0' && token[0] <= '9') {
            result |= ParseNumber<int>(token);
        } else {
            Log("Trying to assign invalid enum port value of '%s', valid values are:\n", token);
            for (const auto& named : m_enumValues) {
                Log("--'%s'\n", named.first);
            }
            // An unknown name stops the reading, and the bits from earlier tokens are kept.
            break;
        }
    }
    // An ENUM16 result is narrowed to 16 bits, as its Int16 storage requires: 0x10001 becomes 1.
    return m_type == PORT_ENUM16 ? static_cast<std::int16_t>(result) : result;
}

std::string Port::EnumValueToText(int value) const {
    ASSERT(IsEnumType());
    // An exact match is tried first, so a value that has its own name, even a combined one, is
    // written as that name.
    for (const auto& [name, entryValue] : m_enumValues) {
        if (entryValue == value) {
            return name;
        }
    }
    std::string text;
    // Otherwise each set bit that has its own name is joined with '|', and bits without a name are
    // dropped. With a=1 and b=2, the value 7 writes "a|b", and 0 without a named zero writes "".
    for (int bit = 0; bit < 32; ++bit) {
        const auto mask = static_cast<int>(1u << bit);
        if ((value & mask) == 0) {
            continue;
        }
        const auto entry = std::find_if(m_enumValues.begin(), m_enumValues.end(),
                                        [mask](const auto& named) { return named.second == mask; });
        if (entry != m_enumValues.end()) {
            text += (text.empty() ? "" : "|") + entry->first;
        }
    }
    return text;
}

// Every type code maps to how its member is laid out. An unknown code gives None, which reads,
// writes and prints nothing.
Port::Storage Port::GetStorage() const {
    switch (m_type) {
        case PORT_FLOAT:
            return Storage::Float;
        case PORT_INT16:
        case PORT_ENUM16:
            return Storage::Int16;
        case PORT_INT:
        case PORT_ENUM:
        case PORT_FLAGS:
            return Storage::Int;
        case PORT_STRING:
        case PORT_DEF_NAME:
        case PORT_TEXT:
        case PORT_FILE_PATH:
        case PORT_TEXTURE:
        case PORT_FONT:
            return Storage::String;
        case PORT_VEC2:
        case PORT_VEC3:
        case PORT_VEC4:
        case PORT_VEC3_B:
        case PORT_COLOR3:
        case PORT_COLOR:
        case PORT_VEC4_B:
            return Storage::FloatVector;
        case PORT_INT_VEC2:
        case PORT_INT_VEC3:
        case PORT_INT_VEC4:
        case PORT_INT_VEC4_B:
            return Storage::IntVector;
        case PORT_BOOL:
            return Storage::Bool;
        default:
            return Storage::None;
    }
}

// Only vector and colour types have more than one component; every other type counts as one.
int Port::GetComponentCount() const {
    switch (m_type) {
        case PORT_VEC2:
        case PORT_INT_VEC2:
            return 2;
        case PORT_VEC3:
        case PORT_INT_VEC3:
        case PORT_VEC3_B:
        case PORT_COLOR3:
            return 3;
        case PORT_VEC4:
        case PORT_INT_VEC4:
        case PORT_COLOR:
        case PORT_VEC4_B:
        case PORT_INT_VEC4_B:
            return 4;
        default:
            return 1;
    }
}

Port::Value Port::Parse(const std::string& text) const {
    switch (GetStorage()) {
        case Storage::None:
            return std::monostate{};
        case Storage::Float:
            return ParseNumber<float>(text);
        case Storage::Int16:
            // Both ENUM16 and plain INT16 text is read as an int first, then narrowed.
            return static_cast<std::int16_t>(IsEnumType() ? InternalGetEnumValue(text) : ParseNumber<int>(text));
        case Storage::Int:
            return IsEnumType() ? InternalGetEnumValue(text) : ParseNumber<int>(text);
        case Storage::String:
            return text;
        case Storage::FloatVector:
            return ParseFloatVector(text);
        case Storage::IntVector:
            return ParseIntVector(text);
        case Storage::Bool:
            // Only "1" and "true" in any letter case are true, so "yes" or "2" read as false.
            return EqualsIgnoringCase(text, "1") || EqualsIgnoringCase(text, "true");
    }
    return std::monostate{};
}

// Components are the tokens between white space, commas and parentheses; a missing one is 0. A
// colour reads its alpha only when text is left after the blue component, and is opaque otherwise.
std::array<float, 4> Port::ParseFloatVector(const std::string& text) const {
    Parser parser(text, "from_string", " \n\r\t,()", PARSER_PLAIN);
    std::array<float, 4> components{};
    // A colour reads three components here and decides about alpha below, since its alpha is
    // optional.
    const int count = m_type == PORT_COLOR ? 3 : GetComponentCount();
    for (int i = 0; i < count; ++i) {
        components[static_cast<std::size_t>(i)] = ParseNumber<float>(parser.NextToken());
    }
    if (m_type == PORT_COLOR) {
        // For example, "1 0 0" gives alpha 1, and "(1, 0, 0, 0.5)" gives 0.5.
        components[3] = parser.GetPosition() < parser.GetTextLength() ? ParseNumber<float>(parser.NextToken()) : 1.0f;
    }
    return components;
}

std::array<int, 4> Port::ParseIntVector(const std::string& text) const {
    Parser parser(text, "from_string", " \n\r\t,()", PARSER_PLAIN);
    std::array<int, 4> components{};
    for (int i = 0; i < GetComponentCount(); ++i) {
        components[static_cast<std::size_t>(i)] = ParseNumber<int>(parser.NextToken());
    }
    return components;
}

Port::Value Port::Read(const Object& object) const {
    // m_offset counts bytes from the start of the Object. The scalar cases copy the bytes with
    // memcpy instead of reading through a typed pointer.
    const char* address = reinterpret_cast<const char*>(&object) + m_offset;
    const auto count = static_cast<std::size_t>(GetComponentCount());
    switch (GetStorage()) {
        case Storage::None:
            return std::monostate{};
        case Storage::Float: {
            float value;
            std::memcpy(&value, address, sizeof value);
            return value;
        }
        case Storage::Int16: {
            std::int16_t value;
            std::memcpy(&value, address, sizeof value);
            return value;
        }
        case Storage::Int: {
            int value;
            std::memcpy(&value, address, sizeof value);
            return value;
        }
        case Storage::String:
            // The string is copied out through a pointer to the member, so the member at that
            // offset must be a std::string.
            return *reinterpret_cast<const std::string*>(address);
        case Storage::FloatVector: {
            std::array<float, 4> components{};
            // Only count components are copied and the rest of the array stays 0, so a vec2 member
            // is never read past its two floats.
            std::memcpy(components.data(), address, count * sizeof(float));
            return components;
        }
        case Storage::IntVector: {
            std::array<int, 4> components{};
            std::memcpy(components.data(), address, count * sizeof(int));
            return components;
        }
        case Storage::Bool: {
            unsigned char byte;
            std::memcpy(&byte, address, 1);
            // Any non-zero byte reads as true.
            return byte != 0;
        }
    }
    return std::monostate{};
}

void Port::Write(Object& object, const Value& value) const {
    char* address = reinterpret_cast<char*>(&object) + m_offset;
    const auto count = static_cast<std::size_t>(GetComponentCount());
    switch (GetStorage()) {
        case Storage::None:
            return;
        case Storage::Float:
            // std::get needs the Value to hold the type GetStorage chose, which Parse produces;
            // any other alternative throws std::bad_variant_access.
            std::memcpy(address, &std::get<float>(value), sizeof(float));
            return;
        case Storage::Int16:
            std::memcpy(address, &std::get<std::int16_t>(value), sizeof(std::int16_t));
            return;
        case Storage::Int:
            std::memcpy(address, &std::get<int>(value), sizeof(int));
            return;
        // A string is assigned into the live member rather than copied byte by byte, because
        // std::string is not trivially copyable.
        case Storage::String:
            *reinterpret_cast<std::string*>(address) = std::get<std::string>(value);
            return;
        case Storage::FloatVector:
            std::memcpy(address, std::get<std::array<float, 4>>(value).data(), count * sizeof(float));
            return;
        case Storage::IntVector:
            std::memcpy(address, std::get<std::array<int, 4>>(value).data(), count * sizeof(int));
            return;
        case Storage::Bool: {
            const unsigned char byte = std::get<bool>(value) ? 1 : 0;
            std::memcpy(address, &byte, 1);
            return;
        }
    }
}

std::string Port::ValueToText(const Value& value) const {
    const auto count = static_cast<std::size_t>(GetComponentCount());
    switch (GetStorage()) {
        case Storage::None:
            return "";
        case Storage::Float:
            // Floats are printed with six decimals, so 0.1f writes "0.100000" and 0.5f writes
            // "0.500000".
            return Format("%f", std::get<float>(value));
        case Storage::Int16:
            return IsEnumType() ? EnumValueToText(std::get<std::int16_t>(value))
                                : std::to_string(std::get<std::int16_t>(value));
        case Storage::Int:
            return IsEnumType() ? EnumValueToText(std::get<int>(value)) : std::to_string(std::get<int>(value));
        case Storage::String:
            return std::get<std::string>(value);
        case Storage::FloatVector: {
            std::string text;
            for (std::size_t i = 0; i < count; ++i) {
                // Components are separated by single spaces: the vec2 (1, 2.5) writes "1.000000
                // 2.500000", which ParseFloatVector reads back to the same values.
                text += (i == 0 ? "" : " ") + Format("%f", std::get<std::array<float, 4>>(value)[i]);
            }
            return text;
        }
        case Storage::IntVector: {
            std::string text;
            for (std::size_t i = 0; i < count; ++i) {
                text += (i == 0 ? "" : " ") + std::to_string(std::get<std::array<int, 4>>(value)[i]);
            }
            return text;
        }
        case Storage::Bool:
            // Written as "1" or "0", both of which Parse reads back to the same bool.
            return std::get<bool>(value) ? "1" : "0";
    }
    return "";
}
