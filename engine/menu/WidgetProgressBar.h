// WidgetProgressBar: a group that fills an image in proportion to a progress value.
//
// Reflected class with parent WidgetGroup (engine/menu/MenuClasses.cpp). The system that would
// draw or run it is not part of this program: an object of this class holds the values its def
// sets and nothing more.
#pragma once

#include "engine/menu/WidgetGroup.h"

#include <string>

class WidgetProgressBar : public WidgetGroup {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }

    float m_progress = 0.0f;
    std::string m_fillImage;
};
