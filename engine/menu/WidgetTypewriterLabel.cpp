/*
 * Registers WidgetTypewriterLabel's per-character delay, an int port set from a def key of the
 * same name.
 */
#include "engine/menu/WidgetTypewriterLabel.h"

#include "engine/objects/TypeInfo.h"

void WidgetTypewriterLabel::DeclarePorts(TypeInfo* type) {
    type->AddPort("timeToWaitOnEachCharacterMs", PORT_INT, PORT_FLAG_EDITABLE,
                  &WidgetTypewriterLabel::m_timeToWaitOnEachCharacterMs,
                  "Milliseconds before the next character appears.");
}
