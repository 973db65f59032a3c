#include "engine/menu/WidgetGroup.h"

#include "engine/TypeInfo.h"

void WidgetGroup::DeclarePorts(TypeInfo* type) {
    type->HidePort("size");
}
