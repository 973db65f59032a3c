// Screen: one menu screen, made from a def below "Screens" and driven by a screen controller.
//
// Holds the controller's name (a child of "ScreenControllers"), the command text run when the
// screen is shown and hidden, whether the back action may leave it, and the state the menu
// system and its editor keep while the program runs (never saved).
//
// Reflected class with parent Object (engine/menu/MenuClasses.cpp). The system that would draw or
// run it is not part of this program: an object of this class holds the values its def sets and
// nothing more.
#pragma once

#include "engine/objects/Object.h"

#include <string>

class Screen : public Object {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }

    std::string m_controller;
    std::string m_commandsOnShow;
    std::string m_commandsOnHide;
    bool m_noNavBack = false;
    bool m_isPrecached = false;
    bool m_isInEditor = false;
    bool m_isInEditorPreview = false;
};
