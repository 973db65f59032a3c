// WidgetInputDisplay: shows the key or gamepad button for an action, beside a label.
//
// Reflected class with parent WidgetGroup (engine/menu/MenuClasses.cpp). The system that would
// draw or run it is not part of this program: an object of this class holds the values its def
// sets and nothing more.
#pragma once

#include "engine/menu/WidgetGroup.h"

#include <string>

class WidgetInputDisplay : public WidgetGroup {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }

    std::string m_keyboardImage;
    std::string m_gamepadButtonImage;
    std::string m_labelText;
};
