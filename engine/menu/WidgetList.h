// WidgetList: a menu item that shows a scrolling list of entries made from a widget template.
//
// Reflected class with parent WidgetMenuItem (engine/menu/MenuClasses.cpp). The system that would
// draw or run it is not part of this program: an object of this class holds the values its def
// sets and nothing more.
#pragma once

#include "engine/menu/WidgetMenuItem.h"

#include <string>

class WidgetList : public WidgetMenuItem {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }

    std::string m_itemTemplate;
    float m_itemSpacing = 0.0f;
    int m_maxVisibleItems = 0;
};
