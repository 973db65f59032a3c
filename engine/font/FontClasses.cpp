// The font classes of the object system with their registration numbers (TypeInfo::m_id), in the
// engine's one order of class numbers (see engine/menu/MenuClasses.cpp).

#include "engine/font/Font.h"
#include "engine/font/FontTrueTypeAsBitmap.h"
#include "engine/objects/TypeInfo.h"

TypeInfo Font::typeInfo(31, "Font", "Object", RefuseAbstractInstance<Font>, &Font::DeclarePorts);
TypeInfo FontTrueTypeAsBitmap::typeInfo(34, "FontTrueTypeAsBitmap", "Font", CreateInstanceOf<FontTrueTypeAsBitmap>,
                                        nullptr);
