/*
 * Gives a button one editable port, the texture it is drawn with.
 */
#include "engine/menu/WidgetButton.h"

#include "engine/objects/TypeInfo.h"

void WidgetButton::DeclarePorts(TypeInfo* type) {
    type->AddPort("image", PORT_TEXTURE, PORT_FLAG_EDITABLE, &WidgetButton::m_image, "Image the button is drawn with.");
}
