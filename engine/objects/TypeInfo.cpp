/*
 * Registers reflected classes and finds their ports. A TypeInfo takes the next automatic number or
 * a fixed one, pools both names, registers with the ObjectSystem and only then runs the setup
 * function, so ports are declared on a type that is already registered. FindPort and GetAllPorts
 * walk m_parent, which linking sets later, and both compare port names without regard to letter
 * case.
 */
#include "engine/objects/TypeInfo.h"

#include "engine/defs/StringPool.h"
#include "engine/objects/Object.h"
#include "engine/objects/ObjectDeleter.h"
#include "engine/objects/ObjectSystem.h"

namespace {

// Counts up once for each TypeInfo built without a number; the constructor taking a fixed number
// leaves it untouched.
int g_nextTypeId = TypeInfo::kFirstAutomaticTypeId;

// The sizes are compared first because ci_char_traits::compare reads size() characters from both
// views.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ci_char_traits::compare(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

TypeInfo::TypeInfo(const char* className, const char* parentName, CreateFunction create, SetupFunction setup)
    : TypeInfo(g_nextTypeId++, className, parentName, create, setup) {}

TypeInfo::TypeInfo(int id, const char* className, const char* parentName, CreateFunction create, SetupFunction setup)
    : m_id(id),
      m_name(GetPooledString(className)),
      m_parentName(GetPooledString(parentName != nullptr ? parentName : "")),
      m_create(create),
      m_setup(setup) {
    // The error is only logged; registration and setup still go ahead.
    if (m_name == m_parentName) {
        LogError("ObjectSystem::SetupTypeInfo: Class name and parent name are the same!");
    }
    GetObjectSystem().RegisterType(*this);
    if (m_setup != nullptr) {
        m_setup(this);
    }
}

TypeInfo::~TypeInfo() {
    GetObjectSystem().UnregisterType(*this);
}

Port* TypeInfo::FindPort(std::string_view name) const {
    // Own ports are searched before the parent's, so a class's port shadows an ancestor's port of
    // the same name in any letter case.
    for (const TypeInfo* type = this; type != nullptr; type = type->m_parent) {
        for (const std::shared_ptr<Port>& port : type->m_ports) {
            if (EqualsIgnoringCase(port->m_name, name)) {
                return port.get();
            }
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Port>> TypeInfo::GetAllPorts() const {
    // Starts empty, so only the class and its ancestors add hidden names.
    std::set<ci_string> hidden;
    std::vector<std::shared_ptr<Port>> ports;
    CollectPorts(hidden, ports);
    return ports;
}

// The hidden names of this class and of every ancestor are gathered before any ancestor appends
// its ports, so a name hidden anywhere below the declaring class is left out.
void TypeInfo::CollectPorts(std::set<ci_string>& hidden, std::vector<std::shared_ptr<Port>>& ports) const {
    hidden.insert(m_hiddenPorts.begin(), m_hiddenPorts.end());
    if (m_parent != nullptr) {
        m_parent->CollectPorts(hidden, ports);
    }
    // Own ports are appended after the parent call returns, which gives root-first order; they are
    // also tested against the names the class hides itself.
    for (const std::shared_ptr<Port>& port : m_ports) {
        if (!hidden.contains(ToCiString(port->m_name))) {
            ports.push_back(port);
        }
    }
}

void TypeInfo::AddPort(std::string name, int type, int flags, int offset, const char* description, const char* extra) {
    // Ports are appended in declaration order, which is the order FindPort searches and
    // GetAllPorts returns them.
    m_ports.push_back(std::make_shared<Port>(std::move(name), type, flags, offset, description, extra));
}

void TypeInfo::HidePort(const std::string& name) {
    // Stored as a ci_string, so hiding "Color" also hides "color".
    m_hiddenPorts.insert(ToCiString(name));
}

std::shared_ptr<Object> TypeInfo::CreateInstance() const {
    // A null create function is treated like one that refuses to make an instance.
    Object* object = m_create != nullptr ? m_create() : nullptr;
    if (object == nullptr) {
        return nullptr;
    }
    // The deleter travels with the shared_ptr, so whichever owner is last destroys the object
    // through ObjectDeleter.
    return std::shared_ptr<Object>(object, ObjectDeleter());
}
