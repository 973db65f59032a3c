// ScreenControllerLobby: drives the multiplayer lobby screen.
//
// Reflected class with parent ScreenControllerDefault (engine/menu/MenuClasses.cpp). The system
// that would draw or run it is not part of this program: an object of this class holds the values
// its def sets and nothing more.
#pragma once

#include "engine/menu/ScreenControllerDefault.h"

class ScreenControllerLobby : public ScreenControllerDefault {
public:
    static TypeInfo typeInfo;

    TypeInfo& GetTypeInfo() const override { return typeInfo; }
};
