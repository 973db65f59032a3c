/*
 * Declares the tile label's font, a def name picked from under TileFonts, and the text it shows.
 */
#include "engine/menu/WidgetLabelTile.h"

#include "engine/objects/TypeInfo.h"

void WidgetLabelTile::DeclarePorts(TypeInfo* type) {
    type->AddPort("font", PORT_DEF_NAME, PORT_FLAG_EDITABLE, &WidgetLabelTile::m_font,
                  "Tile font the text is drawn in.", "TileFonts");
    type->AddPort("text", PORT_TEXT, PORT_FLAG_EDITABLE, &WidgetLabelTile::m_text, "Text shown by the label.");
}
