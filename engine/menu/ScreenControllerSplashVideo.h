// ScreenControllerSplashVideo: drives a screen that plays a splash video.
//
// Reflected class with parent ScreenController (engine/menu/MenuClasses.cpp). The system that
// would draw or run it is not part of this program: an object of this class holds the values its
// def sets and nothing more.
#pragma once

#include "engine/menu/ScreenController.h"

class ScreenControllerSplashVideo : public ScreenController {
public:
    static TypeInfo typeInfo;

    TypeInfo& GetTypeInfo() const override { return typeInfo; }
};
