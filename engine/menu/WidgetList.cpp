/*
 * Registers WidgetList's three editable ports with its TypeInfo: the template name, the spacing
 * between entries and the limit on visible entries. A def sets each of them through the key of the
 * same name.
 */
#include "engine/menu/WidgetList.h"

#include "engine/objects/TypeInfo.h"

void WidgetList::DeclarePorts(TypeInfo* type) {
    type->AddPort("itemTemplate", PORT_DEF_NAME, PORT_FLAG_EDITABLE, &WidgetList::m_itemTemplate,
                  "Widget template each entry is made from.", "WidgetTemplates");
    type->AddPort("itemSpacing", PORT_FLOAT, PORT_FLAG_EDITABLE, &WidgetList::m_itemSpacing,
                  "Space between two entries.");
    type->AddPort("maxVisibleItems", PORT_INT, PORT_FLAG_EDITABLE, &WidgetList::m_maxVisibleItems,
                  "Entries shown at once; 0 shows all.");
}
