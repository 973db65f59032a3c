// WidgetScrollBar: a group whose children form the track and thumb of a scroll bar.
//
// Reflected class with parent WidgetGroup (engine/menu/MenuClasses.cpp). The system that would
// draw or run it is not part of this program: an object of this class holds the values its def
// sets and nothing more.
#pragma once

#include "engine/menu/WidgetGroup.h"

class WidgetScrollBar : public WidgetGroup {
public:
    static TypeInfo typeInfo;

    TypeInfo& GetTypeInfo() const override { return typeInfo; }
};
