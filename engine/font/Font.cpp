/*
 * Declares the three ports every font carries: its name, the TrueType file it is built from and
 * the size it is rendered at.
 */
#include "engine/font/Font.h"

#include "engine/objects/TypeInfo.h"

void Font::DeclarePorts(TypeInfo* type) {
    // The name is editable but marked not saved, because Font.h says it is the def's own name.
    type->AddPort("name", PORT_STRING, PORT_FLAG_EDITABLE | PORT_FLAG_NOT_SAVED, &Font::m_name, "Name of the font.");
    type->AddPort("path", PORT_FILE_PATH, PORT_FLAG_EDITABLE, &Font::m_path, "TrueType file the font is made from.",
                  "True Type Fonts|*.ttf");
    type->AddPort("fontSize", PORT_FLOAT, PORT_FLAG_EDITABLE, &Font::m_fontSize,
                  "Size the font is rendered at, in pixels.");
}
