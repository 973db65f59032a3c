// WidgetLabel: a widget that shows a text in a font, aligned and optionally wrapped, with an
// optional drop shadow.
//
// Reflected class with parent WidgetRenderable (engine/menu/MenuClasses.cpp). The system that
// would draw or run it is not part of this program: an object of this class holds the values its
// def sets and nothing more.
#pragma once

#include "engine/menu/WidgetRenderable.h"
#include "engine/objects/Port.h"

#include <string>

class WidgetLabel : public WidgetRenderable {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }

    std::string m_text;
    std::string m_font;
    int m_textAlignHoriz = 0;
    bool m_wordWrap = false;
    PortVec2 m_dropShadowOffset{};
    PortColor3 m_dropShadowColor{};
};
