// Widget: the base of every menu widget: a named, placed, coloured element of a menu screen.
//
// Holds what every widget has: its name, position, size, scale, rotation about a pivot, colour
// and opacity, visibility, drawing order, the flags the layout editor keeps, the platforms it
// shows on, and its links to data and to a console variable that controls its visibility.
// Abstract: widgets are made as one of the concrete classes derived from it.
//
// Reflected class with parent Object, registered as abstract (engine/menu/MenuClasses.cpp). The
// system that would draw or run it is not part of this program: an object of this class holds the
// values its def sets and nothing more.
#pragma once

#include "engine/objects/Object.h"
#include "engine/objects/Port.h"

#include <string>

class Widget : public Object {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }

    std::string m_name;
    std::string m_className;
    PortVec2 m_pos{};
    PortVec2 m_size{};
    PortVec2 m_scale{1.0f, 1.0f};
    float m_rotation = 0.0f;
    PortVec2 m_pivotPoint{};
    PortColor m_color{1.0f, 1.0f, 1.0f, 1.0f};
    float m_alpha = 1.0f;
    bool m_isVisible = true;
    int m_order = 0;
    int m_editorFlags = 0;
    int m_allowedPlatforms = 7;
    std::string m_dataBind;
    std::string m_cvarVisibilityLink;
};
