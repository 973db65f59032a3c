// ScreenControllerDefault: the controller of screens that need no behaviour of their own
// ("ScreenControllers.Default" is the fallback controller).
//
// Reflected class with parent ScreenController (engine/menu/MenuClasses.cpp). The system that
// would draw or run it is not part of this program: an object of this class holds the values its
// def sets and nothing more.
#pragma once

#include "engine/menu/ScreenController.h"

class ScreenControllerDefault : public ScreenController {
public:
    static TypeInfo typeInfo;

    TypeInfo& GetTypeInfo() const override { return typeInfo; }
};
