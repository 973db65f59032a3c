// Font: the base of the engine's fonts, made from defs below "Fonts".
//
// Holds the font's name (the def's name, never saved), the TrueType file it is made from and
// the size it is rendered at. Abstract: made as one of the concrete classes derived from it.
//
// Reflected class with parent Object, registered as abstract (engine/font/FontClasses.cpp). The
// system that would draw or run it is not part of this program: an object of this class holds the
// values its def sets and nothing more.
#pragma once

#include "engine/objects/Object.h"

#include <string>

class Font : public Object {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }

    std::string m_name;
    std::string m_path;
    float m_fontSize = 16.0f;
};
