// WidgetFlipBookAnim: a widget that shows a sequence of images one after another.
//
// Reflected class with parent WidgetRenderable (engine/menu/MenuClasses.cpp). The system that
// would draw or run it is not part of this program: an object of this class holds the values its
// def sets and nothing more.
#pragma once

#include "engine/menu/WidgetRenderable.h"

#include <string>

class WidgetFlipBookAnim : public WidgetRenderable {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }

    std::string m_images;
    int m_timeToWaitOnEachImageMs = 0;
    bool m_isLooping = true;
};
