/*
 * Registers WidgetProgressBar's two editable ports, the progress value and the fill image, so that
 * a def's key/values of those names set them.
 */
#include "engine/menu/WidgetProgressBar.h"

#include "engine/objects/TypeInfo.h"

void WidgetProgressBar::DeclarePorts(TypeInfo* type) {
    type->AddPort("progress", PORT_FLOAT, PORT_FLAG_EDITABLE, &WidgetProgressBar::m_progress,
                  "Progress from 0 (empty) to 1 (full).");
    type->AddPort("fillImage", PORT_TEXTURE, PORT_FLAG_EDITABLE, &WidgetProgressBar::m_fillImage,
                  "Image drawn over the filled part.");
}
