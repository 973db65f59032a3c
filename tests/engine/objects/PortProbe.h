// PortProbe: a test class with one port of every type code (and one code past the last), so that
// tests can drive each storage through SetFromText, ToText and the comparisons.
//
// Register() registers it as "PortProbe" (parent "Object") for as long as the returned TypeInfo
// lives, and the destruction of that TypeInfo takes it out of the ObjectSystem again.
#pragma once

#include "engine/objects/Object.h"
#include "engine/objects/Port.h"
#include "engine/objects/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <string>

class PortProbe : public Object {
public:
    static std::unique_ptr<TypeInfo> Register();

    TypeInfo& GetTypeInfo() const override { return *s_type; }

    float m_float = 0.0f;
    std::int16_t m_int16 = 0;
    int m_int = 0;
    std::string m_string;
    std::string m_defName;
    std::string m_text;
    PortVec2 m_vec2{};
    PortVec3 m_vec3{};
    PortVec4 m_vec4{};
    PortIntVec2 m_intVec2{};
    PortIntVec3 m_intVec3{};
    PortIntVec4 m_intVec4{};
    PortVec3 m_vec3B{};
    PortColor3 m_color3{};
    PortColor m_color{};
    bool m_bool = false;
    PortVec4 m_vec4B{};
    PortIntVec4 m_intVec4B{};
    int m_enum = 0;
    std::int16_t m_enum16 = 0;
    int m_flags = 0;
    std::string m_filePath;
    std::string m_texture;
    std::string m_font;

private:
    static void DeclarePorts(TypeInfo* type);

    static TypeInfo* s_type;
};
