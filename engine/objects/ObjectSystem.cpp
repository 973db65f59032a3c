/*
 * Keeps the single registry of reflected classes, keyed by pooled class name, and builds objects
 * from defs. TypeInfos add and remove themselves through RegisterType and UnregisterType.
 * LinkTypes turns each parent name into a pointer and breaks any cycle, which inherited ports and
 * IsTypeOf depend on. CreateObject looks up the def's object-class, creates an instance, applies
 * the def's pairs and then any overrides, and raises OnCreated last.
 */
#include "engine/objects/ObjectSystem.h"

#include "engine/base/Log.h"
#include "engine/defs/Def.h"
#include "engine/defs/DefKeyValue.h"
#include "engine/defs/StringPool.h"
#include "engine/objects/Object.h"
#include "engine/objects/TypeInfo.h"

#include <set>

ObjectSystem& GetObjectSystem() {
    // Never destroyed: the registered classes' static TypeInfos unregister themselves at exit.
    static ObjectSystem* const system = new ObjectSystem();
    return *system;
}

TypeInfo* ObjectSystem::FindTypeInfo(const PooledString& className) const {
    const auto entry = m_types.find(className);
    return entry != m_types.end() ? entry->second : nullptr;
}

TypeInfo* ObjectSystem::FindTypeInfo(const std::string& className) const {
    // The name is converted to its pooled form because the map is keyed by pooled strings;
    // matching is exact, so "widgetimage" does not find "WidgetImage".
    return FindTypeInfo(GetPooledString(className));
}

void ObjectSystem::LinkTypes() {
    for (const auto& [name, type] : m_types) {
        // A parent name that is not registered leaves m_parent null, and the class then acts as a
        // root.
        type->m_parent = FindTypeInfo(type->m_parentName);
    }
    // A chain that comes back to where it started would make every walk up it endless.
    for (const auto& [name, type] : m_types) {
        // The visited set starts with the class itself. For a cycle A to B to C to A, the walk
        // from A reaches A again, so A loses its parent. Later walks from B or C then end at A, so
        // only A is cut.
        std::set<const TypeInfo*> visited{type};
        for (const TypeInfo* ancestor = type->m_parent; ancestor != nullptr; ancestor = ancestor->m_parent) {
            if (ancestor == type) {
                LogError("ObjectSystem::LinkTypes: Class '%s' is its own ancestor; it is left without a parent.",
                         name.CStr());
                type->m_parent = nullptr;
                break;
            }
            // A chain that loops without passing through this class, such as D to A to B to A,
            // stops at the first repeated class. That loop is cut when its own class is processed.
            if (!visited.insert(ancestor).second) {
                break;
            }
        }
    }
}

std::shared_ptr<Object> ObjectSystem::CreateObject(const std::shared_ptr<Def>& def,
                                                   const std::map<std::string, std::string>* overrides) {
    if (def == nullptr) {
        return nullptr;
    }
    const DefKeyValue* objectClass = def->FindKeyValue("object-class");
    if (objectClass == nullptr) {
        Log("%s", def->GetLocationPrefix());
        Log("Trying to create object from def '%s' that has no object-class key/value pair.\n", def->GetFullName());
        return nullptr;
    }

    const std::string& className = objectClass->m_value;
    const TypeInfo* type = FindTypeInfo(className);
    // An unregistered name and a class whose CreateInstance gives null share the single failure
    // path below.
    std::shared_ptr<Object> object = type != nullptr ? type->CreateInstance() : nullptr;
    if (object == nullptr) {
        Log("%s", def->GetLocationPrefix());
        Log("Class name '%s' doesn't exist. Can't create object from def '%s'.\n", className, def->GetFullName());
        return nullptr;
    }
    // This is only logged: the object is still set up and returned.
    if (!object->IsTypeOf(Object::typeInfo)) {
        LogError("%s ObjectSystem::CreateObject: Class '%s' is not derived from Object.", def->GetLocationPrefix(),
                 className);
    }

    // m_def must be set before ApplyDef, which reads it. It stays on the object so that
    // WritePortLines and ToDefText can find the parent def.
    object->m_def = def;
    object->ApplyDef();
    // Overrides come after the def, so an override wins for the same key. Because std::map
    // iterates in key order, overrides are applied sorted by key.
    if (overrides != nullptr) {
        for (const auto& [key, value] : *overrides) {
            object->ApplyKeyValue(key, value);
        }
    }
    // OnCreated is raised only after every port is set, so its handlers see the final values; each
    // write before it has already raised OnPortChanged.
    object->OnCreated.Raise();
    return object;
}

void ObjectSystem::RegisterType(TypeInfo& type) {
    // Assignment rather than insert, so a later TypeInfo with the same name replaces the earlier
    // one.
    m_types[type.m_name] = &type;
}

void ObjectSystem::UnregisterType(TypeInfo& type) {
    const auto entry = m_types.find(type.m_name);
    // The entry is erased only if it still points to this type, so destroying a replaced TypeInfo
    // does not drop its replacement.
    if (entry != m_types.end() && entry->second == &type) {
        m_types.erase(entry);
    }
    // Clears the parent pointers of remaining classes that would otherwise point at the type being
    // destroyed.
    for (const auto& [name, other] : m_types) {
        if (other->m_parent == &type) {
            other->m_parent = nullptr;
        }
    }
}
