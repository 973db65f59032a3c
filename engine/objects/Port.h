// Port: one reflected property of a registered class, a named and typed value stored at a fixed
// byte offset inside every object of the class.
//
// Ports are how defs become object state: CreateObject hands each key/value of a def to the port
// of the same name, whose SetFromText parses the text into the object's member and raises the
// object's OnPortChanged. Ports also turn values back into text (ToText), compare values
// (EqualsText, EqualsObject) and, for the enumeration types, carry a name/value table declared as
// a delimited text ("left,center,right", "Win32=1,XboxOne=2,PS4=4").
//
// A Port is made once, by its class's setup function (TypeInfo::AddPort), and is owned by the
// class's TypeInfo; the values live in the objects. Text that is not a number becomes 0 without a
// message; an enumeration name missing from the table is logged with the valid names. Declaring an
// enumeration port without its table, or calling the enumeration operations on another type, is a
// programming error (ASSERT).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class Object;

// The value type of a port. Codes that share a storage behave the same in every operation; they
// differ only in what an editor offers for them. A code above PORT_FONT stores nothing.
enum PortType : int {
    PORT_FLOAT = 0,        // float
    PORT_INT16 = 1,        // int16_t
    PORT_INT = 2,          // int
    PORT_STRING = 3,       // std::string
    PORT_DEF_NAME = 4,     // std::string: a child of the def named by m_extra
    PORT_TEXT = 5,         // std::string shown to the user
    PORT_VEC2 = 6,         // PortVec2
    PORT_VEC3 = 7,         // PortVec3
    PORT_VEC4 = 8,         // PortVec4
    PORT_INT_VEC2 = 9,     // PortIntVec2
    PORT_INT_VEC3 = 10,    // PortIntVec3
    PORT_INT_VEC4 = 11,    // PortIntVec4
    PORT_VEC3_B = 12,      // PortVec3
    PORT_COLOR3 = 13,      // PortColor3 (r, g, b)
    PORT_COLOR = 14,       // PortColor (r, g, b, a)
    PORT_BOOL = 15,        // bool
    PORT_VEC4_B = 16,      // PortVec4
    PORT_INT_VEC4_B = 17,  // PortIntVec4
    PORT_ENUM = 18,        // int, named by the port's enumeration table
    PORT_ENUM16 = 19,      // int16_t, named by the table
    PORT_FLAGS = 20,       // int, a set of the table's bit values
    PORT_FILE_PATH = 21,   // std::string; m_extra is a file filter such as "True Type Fonts|*.ttf"
    PORT_TEXTURE = 22,     // std::string: a texture name
    PORT_FONT = 23,        // std::string: a font name
};

// Bits of Port::m_flags. Only PORT_FLAG_NOT_SAVED changes what the engine does; the others tell
// editors how to present the port.
enum PortFlag : int {
    PORT_FLAG_EDITABLE = 1,    // shown and edited by editors (most ports)
    PORT_FLAG_NOT_SAVED = 2,   // left out of an object's def text (WritePortLines)
    PORT_FLAG_READ_ONLY = 4,   // editors show the value but do not let it be changed
    PORT_FLAG_CHECK_LIST = 8,  // editors offer the table's names as a list of check boxes
};

// Member types that hold the vector and colour port types: N contiguous 32-bit components.
using PortVec2 = std::array<float, 2>;
using PortVec3 = std::array<float, 3>;
using PortVec4 = std::array<float, 4>;
using PortIntVec2 = std::array<int, 2>;
using PortIntVec3 = std::array<int, 3>;
using PortIntVec4 = std::array<int, 4>;
using PortColor3 = std::array<float, 3>;
using PortColor = std::array<float, 4>;

class Port {
public:
    // For the enumeration types extra is the table text and must not be null.
    Port(std::string name, int type, int flags, int offset, const char* description, const char* extra);

    // Parses text by type into the object's member, then raises the object's OnPortChanged with
    // this port (also when the value did not change).
    void SetFromText(Object& object, const std::string& text) const;
    // The value as text: floats as "%f", vectors as components separated by one space, booleans
    // as "1" or "0", enumerations by name.
    std::string ToText(const Object& object) const;
    // Whether the stored value equals text parsed exactly as SetFromText would parse it.
    bool EqualsText(const Object& object, const std::string& text) const;
    // Whether both objects hold equal values (strings case-sensitively, numbers exactly).
    bool EqualsObject(const Object& object, const Object& other) const;

    bool IsEnumType() const;
    // Appends the entries of a text such as "all=-1,none=0,disabled=1" or "left,center,right":
    // entries are separated by "," or ";", an entry without "=" takes the previous value plus one.
    void AddDelimitedEnumValues(const std::string& text);
    // Names (any letter case) or decimal numbers separated by "|", OR-ed together. At the first
    // token that is neither, logs the valid names and returns what was matched before it.
    int InternalGetEnumValue(const std::string& text) const;
    // The name of the value, else the names of its single bits joined by "|", else "".
    std::string EnumValueToText(int value) const;

    // Whether the storage of this port's type is a member of type Member (used to check
    // declarations).
    template <class Member>
    bool StoresType() const;

    std::string m_name;
    int m_type;
    int m_flags;
    int m_offset;
    const char* m_description;
    const char* m_extra;
    std::vector<std::pair<std::string, int>> m_enumValues;

private:
    enum class Storage { None, Float, Int16, Int, String, FloatVector, IntVector, Bool };

    // A value in the form of its storage; vector components beyond the type's count stay 0.
    using Value = std::variant<std::monostate, float, std::int16_t, int, std::string, std::array<float, 4>,
                               std::array<int, 4>, bool>;

    Storage GetStorage() const;
    int GetComponentCount() const;
    Value Parse(const std::string& text) const;
    Value Read(const Object& object) const;
    void Write(Object& object, const Value& value) const;
    std::string ValueToText(const Value& value) const;
    std::array<float, 4> ParseFloatVector(const std::string& text) const;
    std::array<int, 4> ParseIntVector(const std::string& text) const;
};

template <class Member>
bool Port::StoresType() const {
    switch (GetStorage()) {
        case Storage::None:
            return false;
        case Storage::Float:
            return std::is_same_v<Member, float>;
        case Storage::Int16:
            return std::is_same_v<Member, std::int16_t>;
        case Storage::Int:
            return std::is_same_v<Member, int>;
        case Storage::String:
            return std::is_same_v<Member, std::string>;
        case Storage::Bool:
            return std::is_same_v<Member, bool>;
        case Storage::FloatVector:
            return sizeof(Member) == sizeof(float) * GetComponentCount() &&
                   (std::is_same_v<Member, PortVec2> || std::is_same_v<Member, PortVec3> ||
                    std::is_same_v<Member, PortVec4>);
        case Storage::IntVector:
            return sizeof(Member) == sizeof(int) * GetComponentCount() &&
                   (std::is_same_v<Member, PortIntVec2> || std::is_same_v<Member, PortIntVec3> ||
                    std::is_same_v<Member, PortIntVec4>);
    }
    return false;
}
