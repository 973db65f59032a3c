// WidgetCheckBox: a menu item that switches a setting on and off.
//
// Reflected class with parent WidgetMenuItem (engine/menu/MenuClasses.cpp). The system that would
// draw or run it is not part of this program: an object of this class holds the values its def
// sets and nothing more.
#pragma once

#include "engine/menu/WidgetMenuItem.h"

class WidgetCheckBox : public WidgetMenuItem {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }

    bool m_isChecked = false;
};
