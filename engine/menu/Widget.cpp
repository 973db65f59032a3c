/*
 * Declares the ports every widget carries: placement, tint and opacity, visibility, drawing order,
 * editor and platform flags, and its links to data and to a console variable. Name and alpha are
 * editable but not saved, and class-name is read-only.
 */
#include "engine/menu/Widget.h"

#include "engine/objects/TypeInfo.h"

// The table is a list of comma-separated name=value pairs for the editorFlags port. In an int, -1
// has every bit set, and the header's default of 0 reads as none.
const char* const kEditorFlagsTable =
    "all=-1,none=0,disabled=1,hideWhenDisabled=2,noLayoutEdit=4,locked=8,hidden=16,deleted=32";

void Widget::DeclarePorts(TypeInfo* type) {
    type->AddPort("name", PORT_STRING, PORT_FLAG_EDITABLE | PORT_FLAG_NOT_SAVED, &Widget::m_name,
                  "Name of the widget, unique among its siblings.");
    // This port is read-only, so editors show it but cannot change it.
    type->AddPort("class-name", PORT_STRING, PORT_FLAG_READ_ONLY, &Widget::m_className,
                  "Class of the widget as editors show it.");
    type->AddPort("pos", PORT_VEC2, PORT_FLAG_EDITABLE, &Widget::m_pos,
                  "Position of the widget relative to its parent.");
    type->AddPort("size", PORT_VEC2, PORT_FLAG_EDITABLE, &Widget::m_size, "Width and height of the widget.");
    type->AddPort("scale", PORT_VEC2, PORT_FLAG_EDITABLE, &Widget::m_scale, "Horizontal and vertical scale factors.");
    type->AddPort("rotation", PORT_FLOAT, PORT_FLAG_EDITABLE, &Widget::m_rotation,
                  "Rotation in degrees about the pivot point.");
    type->AddPort("pivotPoint", PORT_VEC2, PORT_FLAG_EDITABLE, &Widget::m_pivotPoint,
                  "Point the widget rotates and scales about, relative to its position.");
    type->AddPort("color", PORT_COLOR, PORT_FLAG_EDITABLE, &Widget::m_color,
                  "Colour the widget is tinted with (r, g, b, a).");
    // Alpha is not saved, so a fade value reached at run time is never written out, while color
    // keeps its own a component.
    type->AddPort("alpha", PORT_FLOAT, PORT_FLAG_EDITABLE | PORT_FLAG_NOT_SAVED, &Widget::m_alpha,
                  "Current opacity, changed by fades while the screen is shown.");
    type->AddPort("isVisible", PORT_BOOL, PORT_FLAG_EDITABLE, &Widget::m_isVisible, "Whether the widget is drawn.");
    type->AddPort("order", PORT_INT, PORT_FLAG_EDITABLE, &Widget::m_order,
                  "Drawing order among siblings; higher is drawn later.");
    type->AddPort("editorFlags", PORT_ENUM, PORT_FLAG_EDITABLE, &Widget::m_editorFlags,
                  "How the layout editor treats the widget.", kEditorFlagsTable);
    // The bit values 1, 2 and 4 combine through PORT_FLAGS, and the header's default of 7, which
    // is 1|2|4, turns on all three listed platforms.
    type->AddPort("allowedPlatforms", PORT_FLAGS, PORT_FLAG_EDITABLE | PORT_FLAG_CHECK_LIST,
                  &Widget::m_allowedPlatforms, "Platforms the widget is shown on.", "Win32=1,XboxOne=2,PS4=4");
    type->AddPort("dataBind", PORT_STRING, PORT_FLAG_EDITABLE, &Widget::m_dataBind,
                  "Name of the data the widget shows.");
    type->AddPort("cvarVisibilityLink", PORT_STRING, PORT_FLAG_EDITABLE, &Widget::m_cvarVisibilityLink,
                  "Console variable whose value decides whether the widget is visible.");
}
