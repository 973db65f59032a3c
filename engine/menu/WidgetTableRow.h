// WidgetTableRow: one selectable row of a table; its cells are its child widgets.
//
// Reflected class with parent WidgetMenuItem (engine/menu/MenuClasses.cpp). The system that would
// draw or run it is not part of this program: an object of this class holds the values its def
// sets and nothing more.
#pragma once

#include "engine/menu/WidgetMenuItem.h"

class WidgetTableRow : public WidgetMenuItem {
public:
    static TypeInfo typeInfo;

    TypeInfo& GetTypeInfo() const override { return typeInfo; }
};
