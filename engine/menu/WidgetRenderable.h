// WidgetRenderable: the base of the widgets that draw something of their own (text, images).
//
// Abstract: made as one of the concrete classes derived from it.
//
// Reflected class with parent Widget, registered as abstract (engine/menu/MenuClasses.cpp). The
// system that would draw or run it is not part of this program: an object of this class holds the
// values its def sets and nothing more.
#pragma once

#include "engine/menu/Widget.h"

class WidgetRenderable : public Widget {
public:
    static TypeInfo typeInfo;

    TypeInfo& GetTypeInfo() const override { return typeInfo; }
};
