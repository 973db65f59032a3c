/*
 * Gives a check box one editable port, whether it is checked, which defaults to false.
 */
#include "engine/menu/WidgetCheckBox.h"

#include "engine/objects/TypeInfo.h"

void WidgetCheckBox::DeclarePorts(TypeInfo* type) {
    type->AddPort("isChecked", PORT_BOOL, PORT_FLAG_EDITABLE, &WidgetCheckBox::m_isChecked,
                  "Whether the box is checked.");
}
