// FontTrueTypeAsBitmap: a font whose glyphs are rendered from a TrueType file into a bitmap.
//
// Reflected class with parent Font (engine/font/FontClasses.cpp). The system that would draw or
// run it is not part of this program: an object of this class holds the values its def sets and
// nothing more.
#pragma once

#include "engine/font/Font.h"

class FontTrueTypeAsBitmap : public Font {
public:
    static TypeInfo typeInfo;

    TypeInfo& GetTypeInfo() const override { return typeInfo; }
};
