/*
 * Hides the size port inherited from Widget and declares no ports of its own.
 */
#include "engine/menu/WidgetGroup.h"

#include "engine/objects/TypeInfo.h"

void WidgetGroup::DeclarePorts(TypeInfo* type) {
    type->HidePort("size");
}
