// WidgetMenuItem: the base of the widgets a player can select and activate in a menu.
//
// Holds the item's label and the command text run when it is activated. Abstract: items are
// made as one of the concrete classes derived from it.
//
// Reflected class with parent WidgetGroup, registered as abstract (engine/menu/MenuClasses.cpp).
// The system that would draw or run it is not part of this program: an object of this class holds
// the values its def sets and nothing more.
#pragma once

#include "engine/menu/WidgetGroup.h"

#include <string>

class WidgetMenuItem : public WidgetGroup {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }

    std::string m_label;
    std::string m_commandsOnActivate;
};
