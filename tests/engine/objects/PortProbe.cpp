/*
 * Registers PortProbe under the name "PortProbe" with parent "Object". It also declares one port
 * per type code, in code order, each with the enum table where the type needs one. The test
 * fixtures hold the returned TypeInfo for as long as probes are in use.
 */
#include "tests/engine/objects/PortProbe.h"

TypeInfo* PortProbe::s_type = nullptr;

std::unique_ptr<TypeInfo> PortProbe::Register() {
    auto type =
        std::make_unique<TypeInfo>("PortProbe", "Object", CreateInstanceOf<PortProbe>, &PortProbe::DeclarePorts);
    // s_type is set before the TypeInfo is handed back, so GetTypeInfo works on every probe made
    // while the caller keeps it.
    s_type = type.get();
    return type;
}

void PortProbe::DeclarePorts(TypeInfo* type) {
    const int editable = PORT_FLAG_EDITABLE;
    type->AddPort("float", PORT_FLOAT, editable, &PortProbe::m_float, "");
    type->AddPort("int16", PORT_INT16, editable, &PortProbe::m_int16, "");
    type->AddPort("int", PORT_INT, editable, &PortProbe::m_int, "");
    type->AddPort("string", PORT_STRING, editable, &PortProbe::m_string, "");
    type->AddPort("defName", PORT_DEF_NAME, editable, &PortProbe::m_defName, "", "ScreenControllers");
    type->AddPort("text", PORT_TEXT, editable, &PortProbe::m_text, "");
    type->AddPort("vec2", PORT_VEC2, editable, &PortProbe::m_vec2, "");
    type->AddPort("vec3", PORT_VEC3, editable, &PortProbe::m_vec3, "");
    type->AddPort("vec4", PORT_VEC4, editable, &PortProbe::m_vec4, "");
    type->AddPort("intVec2", PORT_INT_VEC2, editable, &PortProbe::m_intVec2, "");
    type->AddPort("intVec3", PORT_INT_VEC3, editable, &PortProbe::m_intVec3, "");
    type->AddPort("intVec4", PORT_INT_VEC4, editable, &PortProbe::m_intVec4, "");
    type->AddPort("vec3B", PORT_VEC3_B, editable, &PortProbe::m_vec3B, "");
    type->AddPort("color3", PORT_COLOR3, editable, &PortProbe::m_color3, "");
    type->AddPort("color", PORT_COLOR, editable, &PortProbe::m_color, "");
    type->AddPort("bool", PORT_BOOL, editable, &PortProbe::m_bool, "");
    type->AddPort("vec4B", PORT_VEC4_B, editable, &PortProbe::m_vec4B, "");
    type->AddPort("intVec4B", PORT_INT_VEC4_B, editable, &PortProbe::m_intVec4B, "");
    // Unnumbered names count up from 0, so left=0, center=1, right=2.
    type->AddPort("enum", PORT_ENUM, editable, &PortProbe::m_enum, "", "left,center,right");
    // b follows a=5 and gets 6.
    type->AddPort("enum16", PORT_ENUM16, editable, &PortProbe::m_enum16, "", "a=5,b");
    // all=-1 has every bit set, and the other named flags are single bits.
    type->AddPort("flags", PORT_FLAGS, editable, &PortProbe::m_flags, "",
                  "all=-1,none=0,disabled=1,hideWhenDisabled=2,noLayoutEdit=4,locked=8,hidden=16,deleted=32");
    type->AddPort("filePath", PORT_FILE_PATH, editable, &PortProbe::m_filePath, "", "True Type Fonts|*.ttf");
    type->AddPort("texture", PORT_TEXTURE, editable, &PortProbe::m_texture, "");
    type->AddPort("font", PORT_FONT, editable, &PortProbe::m_font, "");
    // A code past the last one stores nothing, so its offset is never used.
    type->AddPort("unknown", PORT_FONT + 1, editable, 0, "", nullptr);
}
