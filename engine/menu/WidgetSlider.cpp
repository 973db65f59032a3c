/*
 * Registers WidgetSlider's four float ports. Each is stored just as the def gives it: nothing in
 * this code keeps the value between the bounds or on a step.
 */
#include "engine/menu/WidgetSlider.h"

#include "engine/objects/TypeInfo.h"

void WidgetSlider::DeclarePorts(TypeInfo* type) {
    type->AddPort("minValue", PORT_FLOAT, PORT_FLAG_EDITABLE, &WidgetSlider::m_minValue, "Smallest value.");
    type->AddPort("maxValue", PORT_FLOAT, PORT_FLAG_EDITABLE, &WidgetSlider::m_maxValue, "Largest value.");
    type->AddPort("step", PORT_FLOAT, PORT_FLAG_EDITABLE, &WidgetSlider::m_step, "Change of the value per step.");
    type->AddPort("value", PORT_FLOAT, PORT_FLAG_EDITABLE, &WidgetSlider::m_value, "Current value.");
}
