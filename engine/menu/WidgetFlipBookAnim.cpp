/*
 * Declares the flip-book's three editable ports: the comma-separated images, how long each is
 * shown, and whether the sequence repeats.
 */
#include "engine/menu/WidgetFlipBookAnim.h"

#include "engine/objects/TypeInfo.h"

void WidgetFlipBookAnim::DeclarePorts(TypeInfo* type) {
    type->AddPort("images", PORT_STRING, PORT_FLAG_EDITABLE, &WidgetFlipBookAnim::m_images,
                  "Images shown in turn, separated by \",\".");
    type->AddPort("timeToWaitOnEachImageMs", PORT_INT, PORT_FLAG_EDITABLE,
                  &WidgetFlipBookAnim::m_timeToWaitOnEachImageMs, "Milliseconds each image is shown.");
    // The header sets this to true, so a def has to set it false to stop after the last image.
    type->AddPort("isLooping", PORT_BOOL, PORT_FLAG_EDITABLE, &WidgetFlipBookAnim::m_isLooping,
                  "Whether the sequence starts again after the last image.");
}
