// WidgetGroup: a widget that holds other widgets and places them relative to itself.
//
// Its extent is that of its children, so it hides the inherited "size" from the ports it
// saves and shows; a def may still set it.
//
// Reflected class with parent Widget (engine/menu/MenuClasses.cpp). The system that would draw or
// run it is not part of this program: an object of this class holds the values its def sets and
// nothing more.
#pragma once

#include "engine/menu/Widget.h"

class WidgetGroup : public Widget {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }
};
