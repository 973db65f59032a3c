// ObjectSystem: the registry of reflected classes, and the factory that makes objects from defs.
//
// Every TypeInfo registers itself here under its class name when it is constructed (during static
// initialisation for the engine's classes). Class names are exact text: "widgetimage" is not
// "WidgetImage". The engine start-up calls LinkTypes once, right after the definition files are
// loaded; only then do classes know their parents, so that IsTypeOf and FindPort see inherited
// classes and ports.
//
// CreateObject makes an object from a def: the def's "object-class" names the class, each
// key/value of the def (own pairs first, then inherited ones) and then each override sets the
// port of the same name, and the object keeps its def. Failures are logged with the def's file
// and line, and give null.
//
// One instance, created on first use by GetObjectSystem and kept until the process ends.
#pragma once

#include "engine/defs/PooledString.h"

#include <map>
#include <memory>
#include <string>

class Def;
class Object;
class TypeInfo;

class ObjectSystem {
public:
    // The class registered under exactly that name, or null.
    TypeInfo* FindTypeInfo(const PooledString& className) const;
    TypeInfo* FindTypeInfo(const std::string& className) const;

    // Resolves every registered class's parent name to its TypeInfo (null for a name that is not
    // registered). A class whose parent chain leads back to itself is reported and left without a
    // parent, so no walk up a chain can loop. Running it again links afresh.
    void LinkTypes();

    // Null for a null def, a def without "object-class", or a class that is not registered or is
    // abstract. Keys that name no port are ignored. OnCreated is raised last.
    std::shared_ptr<Object> CreateObject(const std::shared_ptr<Def>& def,
                                         const std::map<std::string, std::string>* overrides = nullptr);

    // Called by TypeInfo's constructor: a later registration of the same name replaces the earlier.
    void RegisterType(TypeInfo& type);
    // Called by TypeInfo's destructor: removes the entry when it still names this type, and the
    // links of the classes that had it as their parent.
    void UnregisterType(TypeInfo& type);

private:
    // Ordered by the identity of the pooled name; pooled strings are unique per exact text.
    std::map<PooledString, TypeInfo*> m_types;
};

ObjectSystem& GetObjectSystem();
