// TypeInfo: the run-time description of one reflected class: its name, its parent class's name,
// its ports and a function that creates an instance.
//
// Every registered class has one static TypeInfo, its member `typeInfo`. The constructor
// registers it with the ObjectSystem under the class name (a later registration of the same name
// replaces an earlier one) and runs the class's setup function, which declares the class's ports
// (AddPort) and the inherited ports it hides from GetAllPorts (HidePort). m_parent stays null until
// ObjectSystem::LinkTypes resolves the parent name; until then only the class's own ports are
// found. A TypeInfo that is destroyed takes itself out of the ObjectSystem.
//
// Registration numbers (m_id) identify a class. The engine's own classes carry fixed numbers from
// one agreed order (0 to kFirstAutomaticTypeId - 1), given where their folders register them;
// any other class counts up from kFirstAutomaticTypeId in construction order.
#pragma once

#include "engine/base/Log.h"
#include "engine/base/ci_string.h"
#include "engine/defs/PooledString.h"
#include "engine/objects/Port.h"

#include <bit>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class Object;

class TypeInfo {
public:
    // Makes a new instance; for an abstract class reports and returns null.
    using CreateFunction = Object* (*)();
    // Declares the class's ports and hidden port names; may be null when there are none.
    using SetupFunction = void (*)(TypeInfo* type);

    static constexpr int kFirstAutomaticTypeId = 1000;

    TypeInfo(const char* className, const char* parentName, CreateFunction create, SetupFunction setup);
    // The same under a fixed registration number below kFirstAutomaticTypeId.
    TypeInfo(int id, const char* className, const char* parentName, CreateFunction create, SetupFunction setup);
    virtual ~TypeInfo();
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    // The first own port whose name equals name in any letter case, else the parent's, and so on
    // up the chain; null at its end. Hidden names do not matter here.
    Port* FindPort(std::string_view name) const;
    // Every port an object of the class has, the root class's first and the class's own last,
    // without the names hidden by the class or any of its ancestors.
    std::vector<std::shared_ptr<Port>> GetAllPorts() const;

    void AddPort(std::string name, int type, int flags, int offset, const char* description, const char* extra);
    // The same for the member of Class that stores the value; ASSERTs that its C++ type is the
    // storage of the port type.
    template <class Class, class Member>
    void AddPort(std::string name, int type, int flags, Member Class::*member, const char* description,
                 const char* extra = nullptr);
    void HidePort(const std::string& name);

    // A new instance owned through ObjectDeleter, or null when the class cannot be created.
    std::shared_ptr<Object> CreateInstance() const;

    int m_id;
    PooledString m_name;
    PooledString m_parentName;
    TypeInfo* m_parent = nullptr;
    std::vector<std::shared_ptr<Port>> m_ports;
    std::set<ci_string> m_hiddenPorts;
    CreateFunction m_create;
    SetupFunction m_setup;

private:
    void CollectPorts(std::set<ci_string>& hidden, std::vector<std::shared_ptr<Port>>& ports) const;
};

// The byte offset of a data member inside Class. Under the Itanium C++ ABI (g++ and clang on this
// platform) a pointer to data member holds exactly that offset; offsetof would say the same but is
// only conditionally supported for classes with virtual functions, which every Object is.
template <class Class, class Member>
int PortOffset(Member Class::*member) {
    static_assert(sizeof(member) == sizeof(std::ptrdiff_t));
    return static_cast<int>(std::bit_cast<std::ptrdiff_t>(member));
}

template <class Class, class Member>
void TypeInfo::AddPort(std::string name, int type, int flags, Member Class::*member, const char* description,
                       const char* extra) {
    AddPort(std::move(name), type, flags, PortOffset(member), description, extra);
    ASSERT(m_ports.back()->template StoresType<Member>());
}

// Create functions for TypeInfo: CreateInstanceOf<T> makes a T; RefuseAbstractInstance<T> is the
// create function of a class that exists only to be derived from.
template <class T>
Object* CreateInstanceOf() {
    return new T();
}

template <class T>
Object* RefuseAbstractInstance() {
    LogError("Cannot create an abstract type of class '%s'", T::typeInfo.m_name.CStr());
    return nullptr;
}
