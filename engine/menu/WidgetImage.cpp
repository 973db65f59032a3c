/*
 * Gives an image widget one editable port, the texture it shows.
 */
#include "engine/menu/WidgetImage.h"

#include "engine/objects/TypeInfo.h"

void WidgetImage::DeclarePorts(TypeInfo* type) {
    type->AddPort("image", PORT_TEXTURE, PORT_FLAG_EDITABLE, &WidgetImage::m_image, "Image shown.");
}
