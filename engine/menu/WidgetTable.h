// WidgetTable: a group that lays its children out in a grid of columns.
//
// Reflected class with parent WidgetGroup (engine/menu/MenuClasses.cpp). The system that would
// draw or run it is not part of this program: an object of this class holds the values its def
// sets and nothing more.
#pragma once

#include "engine/menu/WidgetGroup.h"
#include "engine/objects/Port.h"

class WidgetTable : public WidgetGroup {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }

    int m_columnCount = 1;
    PortVec2 m_cellSpacing{};
};
