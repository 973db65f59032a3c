/*
 * Declares the input display's two images, one for the keyboard and one for a gamepad, and the
 * text of its label, all editable.
 */
#include "engine/menu/WidgetInputDisplay.h"

#include "engine/objects/TypeInfo.h"

void WidgetInputDisplay::DeclarePorts(TypeInfo* type) {
    type->AddPort("keyboardImage", PORT_TEXTURE, PORT_FLAG_EDITABLE, &WidgetInputDisplay::m_keyboardImage,
                  "Image shown when the player uses the keyboard.");
    type->AddPort("gamepadButtonImage", PORT_TEXTURE, PORT_FLAG_EDITABLE, &WidgetInputDisplay::m_gamepadButtonImage,
                  "Image shown when the player uses a gamepad.");
    // The label text is a PORT_TEXT port like WidgetLabel's text, while the two images are
    // PORT_TEXTURE ports.
    type->AddPort("labelText", PORT_TEXT, PORT_FLAG_EDITABLE, &WidgetInputDisplay::m_labelText,
                  "Text naming the action.");
}
