/*
 * Registers WidgetMenuItem's label and activation-command ports. Once LinkTypes has run, every
 * derived menu item finds them by name through its parent chain.
 */
#include "engine/menu/WidgetMenuItem.h"

#include "engine/objects/TypeInfo.h"

void WidgetMenuItem::DeclarePorts(TypeInfo* type) {
    type->AddPort("label", PORT_TEXT, PORT_FLAG_EDITABLE, &WidgetMenuItem::m_label, "Text shown for the item.");
    type->AddPort("commandsOnActivate", PORT_STRING, PORT_FLAG_EDITABLE, &WidgetMenuItem::m_commandsOnActivate,
                  "Command text run when the item is activated.");
}
