// WidgetTableList: a list whose entries are table rows with aligned columns.
//
// Reflected class with parent WidgetList (engine/menu/MenuClasses.cpp). The system that would
// draw or run it is not part of this program: an object of this class holds the values its def
// sets and nothing more.
#pragma once

#include "engine/menu/WidgetList.h"
#include "engine/objects/Port.h"

class WidgetTableList : public WidgetList {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }

    PortVec4 m_columnWidths{};
};
