/*
 * Declares a label's text, its font, horizontal alignment, wrapping and drop shadow, all editable.
 */
#include "engine/menu/WidgetLabel.h"

#include "engine/objects/TypeInfo.h"

void WidgetLabel::DeclarePorts(TypeInfo* type) {
    type->AddPort("text", PORT_TEXT, PORT_FLAG_EDITABLE, &WidgetLabel::m_text, "Text shown by the label.");
    // The font is a PORT_FONT port, whereas WidgetLabelTile names its font as a def under
    // TileFonts.
    type->AddPort("font", PORT_FONT, PORT_FLAG_EDITABLE, &WidgetLabel::m_font, "Font the text is drawn in.");
    type->AddPort("textAlignHoriz", PORT_ENUM, PORT_FLAG_EDITABLE, &WidgetLabel::m_textAlignHoriz,
                  "Horizontal alignment of the text.", "left,center,right");
    type->AddPort("wordWrap", PORT_BOOL, PORT_FLAG_EDITABLE, &WidgetLabel::m_wordWrap,
                  "Whether long lines wrap at the label's width.");
    // The header's default offset is zero, which means no shadow.
    type->AddPort("dropShadowOffset", PORT_VEC2, PORT_FLAG_EDITABLE, &WidgetLabel::m_dropShadowOffset,
                  "Offset of the drop shadow; none when zero.");
    // The shadow colour is a PORT_COLOR3 port, unlike the PORT_COLOR that Widget's color uses with
    // r, g, b, a.
    type->AddPort("dropShadowColor", PORT_COLOR3, PORT_FLAG_EDITABLE, &WidgetLabel::m_dropShadowColor,
                  "Colour of the drop shadow.");
}
