// Object: the base of every reflected class, and ObjectCast, the checked down-cast between them.
//
// A reflected class derives from Object (or another reflected class), defines its static
// `typeInfo` and returns it from GetTypeInfo; IsTypeOf and FindPort follow from that. Its ports
// (see Port) are members whose values defs set: ObjectSystem::CreateObject sets them from the
// def's key/values and raises OnCreated; every SetFromText raises OnPortChanged.
//
// Objects are owned through shared pointers whose deleter is ObjectDeleter, which raises
// OnDestroyed while the object is still whole. An object destroyed otherwise (a plain member or
// local, or `delete`) raises OnDestroyed from this destructor, when its subclasses' members are
// already gone. Either way the handlers hear it once. Objects cannot be copied.
#pragma once

#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventReceiver.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Def;
class Port;
class TypeInfo;

class Object : public EventReceiver, public std::enable_shared_from_this<Object> {
public:
    static TypeInfo typeInfo;

    Object() = default;
    ~Object() override;

    // True when type is this object's class or one of its ancestors (known once LinkTypes ran).
    virtual bool IsTypeOf(const TypeInfo& type) const;
    virtual TypeInfo& GetTypeInfo() const;
    // The port of this object's class (or an ancestor) named name in any letter case, or null.
    virtual Port* FindPort(std::string_view name) const;

    // Sets the port named key from value; a key that names no port is ignored.
    void ApplyKeyValue(std::string_view key, const std::string& value);
    // Applies every key/value of m_def in order: own pairs, then inherited ones.
    void ApplyDef();

    // One line per port whose value differs from what the object would get anyway: from the
    // reference def where it has the key, else from a new instance of the class. The reference
    // defaults to the parent of m_def. Ports flagged PORT_FLAG_NOT_SAVED and names in skipNames
    // are left out. Lines are depth tabs, name, ": ", the value quoted so that it reads back as it
    // is (QuoteText), ";" and "\n".
    std::string WritePortLines(int depth, const Def* reference, const std::vector<std::string>& skipNames) const;
    // The def text after the name, for DefSystem::WriteDef: " : parent" when m_def has a parent
    // name, then " {\n", the port lines at two tabs, and "\t};". Needs m_def (ASSERT; empty without).
    std::string ToDefText() const;

    Event<void()> OnCreated;
    Event<void()> OnDestroyed;
    Event<void(const Port&)> OnPortChanged;
    std::shared_ptr<Def> m_def;
};

// ObjectCast<Derived>(object): object as a Derived, null for null. Casting an object whose class
// is not Derived or one of its descendants (as registered and linked) is a programming error:
// ASSERT, and null. The C++ cast is checked as well, so a registration that disagrees with the
// C++ class hierarchy gives null rather than a bad pointer.
template <class DERIVED_TYPE>
DERIVED_TYPE* ObjectCast(Object* type) {
    // The condition's text is the report, spaced as the engine has always reported it.
    // clang-format off
    ASSERT_OR_RETURN(!type || type->IsTypeOf( DERIVED_TYPE::typeInfo ), nullptr);
    // clang-format on
    if (type == nullptr) {
        return nullptr;
    }
    return dynamic_cast<DERIVED_TYPE*>(type);
}

template <class DERIVED_TYPE>
std::shared_ptr<DERIVED_TYPE> ObjectCast(const std::shared_ptr<Object>& type) {
    // The condition's text is the report, spaced as the engine has always reported it.
    // clang-format off
    ASSERT_OR_RETURN(!type || type->IsTypeOf( DERIVED_TYPE::typeInfo ), nullptr);
    // clang-format on
    if (type == nullptr) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<DERIVED_TYPE>(type);
}
