// ScreenController: the base of the objects that drive a screen's behaviour (defs below
// "ScreenControllers"). Abstract: made as one of the concrete classes derived from it.
//
// Reflected class with parent Object, registered as abstract (engine/menu/MenuClasses.cpp). The
// system that would draw or run it is not part of this program: an object of this class holds the
// values its def sets and nothing more.
#pragma once

#include "engine/objects/Object.h"

class ScreenController : public Object {
public:
    static TypeInfo typeInfo;

    TypeInfo& GetTypeInfo() const override { return typeInfo; }
};
