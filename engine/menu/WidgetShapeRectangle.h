// WidgetShapeRectangle: a filled rectangle.
//
// Reflected class with parent WidgetShape (engine/menu/MenuClasses.cpp). The system that would
// draw or run it is not part of this program: an object of this class holds the values its def
// sets and nothing more.
#pragma once

#include "engine/menu/WidgetShape.h"

class WidgetShapeRectangle : public WidgetShape {
public:
    static TypeInfo typeInfo;

    TypeInfo& GetTypeInfo() const override { return typeInfo; }
};
