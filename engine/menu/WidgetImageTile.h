// WidgetImageTile: a widget that shows one tile of an image cut into equal tiles.
//
// Reflected class with parent WidgetRenderable (engine/menu/MenuClasses.cpp). The system that
// would draw or run it is not part of this program: an object of this class holds the values its
// def sets and nothing more.
#pragma once

#include "engine/menu/WidgetRenderable.h"
#include "engine/objects/Port.h"

#include <string>

class WidgetImageTile : public WidgetRenderable {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }

    std::string m_image;
    PortIntVec2 m_tileSize{};
    int m_tileNum = 0;
};
