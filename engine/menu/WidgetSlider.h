// WidgetSlider: a menu item that sets a number between two bounds in steps.
//
// Reflected class with parent WidgetMenuItem (engine/menu/MenuClasses.cpp). The system that would
// draw or run it is not part of this program: an object of this class holds the values its def
// sets and nothing more.
#pragma once

#include "engine/menu/WidgetMenuItem.h"

class WidgetSlider : public WidgetMenuItem {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }

    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    float m_step = 0.1f;
    float m_value = 0.0f;
};
