/*
 * Declares the combo box's editable option list and the index chosen in it.
 */
#include "engine/menu/WidgetComboBox.h"

#include "engine/objects/TypeInfo.h"

void WidgetComboBox::DeclarePorts(TypeInfo* type) {
    // The options are one string rather than a list port, and nothing here splits it on "|".
    type->AddPort("options", PORT_TEXT, PORT_FLAG_EDITABLE, &WidgetComboBox::m_options,
                  "Options offered, separated by \"|\".");
    type->AddPort("selectedIndex", PORT_INT, PORT_FLAG_EDITABLE, &WidgetComboBox::m_selectedIndex,
                  "Index of the option selected.");
}
