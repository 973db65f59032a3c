// WidgetLabelTile: a label drawn with a tile font (a child of "TileFonts").
//
// Reflected class with parent Widget (engine/menu/MenuClasses.cpp). The system that would draw or
// run it is not part of this program: an object of this class holds the values its def sets and
// nothing more.
#pragma once

#include "engine/menu/Widget.h"

#include <string>

class WidgetLabelTile : public Widget {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }

    std::string m_font;
    std::string m_text;
};
