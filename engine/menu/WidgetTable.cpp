/*
 * Registers WidgetTable's column count and its cell spacing, which is a two-component float vector
 * read from text such as "4 2".
 */
#include "engine/menu/WidgetTable.h"

#include "engine/objects/TypeInfo.h"

void WidgetTable::DeclarePorts(TypeInfo* type) {
    type->AddPort("columnCount", PORT_INT, PORT_FLAG_EDITABLE, &WidgetTable::m_columnCount, "Number of columns.");
    type->AddPort("cellSpacing", PORT_VEC2, PORT_FLAG_EDITABLE, &WidgetTable::m_cellSpacing,
                  "Horizontal and vertical space between cells.");
}
