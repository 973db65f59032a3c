// ScreenControllerSplash: drives a splash screen that shows images in turn and then runs its
// commands.
//
// Reflected class with parent ScreenController (engine/menu/MenuClasses.cpp). The system that
// would draw or run it is not part of this program: an object of this class holds the values its
// def sets and nothing more.
#pragma once

#include "engine/menu/ScreenController.h"

#include <string>

class ScreenControllerSplash : public ScreenController {
public:
    static TypeInfo typeInfo;
    static void DeclarePorts(TypeInfo* type);

    TypeInfo& GetTypeInfo() const override { return typeInfo; }

    std::string m_images;
    int m_timeToWaitOnEachImageMs = 0;
    std::string m_commandsOnDone;
};
