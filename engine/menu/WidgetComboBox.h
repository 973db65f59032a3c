// WidgetComboBox: a menu item that lets the player pick one of several options.
//
// Reflected class with parent WidgetMenuItem (engine/menu/MenuClasses.cpp). The system that would
// draw or run it is not part of this program: an object of this class holds the values its def
// sets and nothing more.
#pragma once

#include "engine/menu/WidgetMenuItem.h"

#include <string>

class WidgetComboBox : public WidgetMenuItem {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }

    std::string m_options;
    int m_selectedIndex = 0;
};
