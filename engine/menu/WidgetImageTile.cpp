/*
 * Declares the image cut into tiles, the size of one tile and which tile is shown, all editable.
 */
#include "engine/menu/WidgetImageTile.h"

#include "engine/objects/TypeInfo.h"

void WidgetImageTile::DeclarePorts(TypeInfo* type) {
    type->AddPort("image", PORT_TEXTURE, PORT_FLAG_EDITABLE, &WidgetImageTile::m_image, "Image holding the tiles.");
    // The tile size is a PORT_INT_VEC2 of whole pixels, unlike the float PORT_VEC2 ports Widget
    // uses.
    type->AddPort("tileSize", PORT_INT_VEC2, PORT_FLAG_EDITABLE, &WidgetImageTile::m_tileSize,
                  "Width and height of one tile in pixels.");
    type->AddPort("tileNum", PORT_INT, PORT_FLAG_EDITABLE, &WidgetImageTile::m_tileNum,
                  "Number of the tile shown, row by row from the top left.");
}
