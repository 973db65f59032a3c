/*
 * Registers WidgetTableList's one port of its own; the port is a four-component float vector.
 */
#include "engine/menu/WidgetTableList.h"

#include "engine/objects/TypeInfo.h"

void WidgetTableList::DeclarePorts(TypeInfo* type) {
    type->AddPort("columnWidths", PORT_VEC4, PORT_FLAG_EDITABLE, &WidgetTableList::m_columnWidths,
                  "Widths of up to four columns; 0 leaves a column out.");
}
