// WidgetTypewriterLabel: a label that reveals its text one character at a time.
//
// Reflected class with parent WidgetLabel (engine/menu/MenuClasses.cpp). The system that would
// draw or run it is not part of this program: an object of this class holds the values its def
// sets and nothing more.
#pragma once

#include "engine/menu/WidgetLabel.h"

class WidgetTypewriterLabel : public WidgetLabel {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }

    int m_timeToWaitOnEachCharacterMs = 0;
};
