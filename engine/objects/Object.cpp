/*
 * Implements the reflected base class. Type checks walk the TypeInfo parent chain, and port
 * lookups go through the class's TypeInfo. ApplyDef pushes a def's key/values into ports in order,
 * and each of those writes raises OnPortChanged. WritePortLines goes the other way: it compares
 * each port against a reference def or a freshly created instance and writes only the ports that
 * differ, and ToDefText wraps those lines in braces.
 */
#include "engine/objects/Object.h"

#include "engine/base/QuoteText.h"
#include "engine/defs/Def.h"
#include "engine/defs/DefKeyValue.h"
#include "engine/objects/Port.h"
#include "engine/objects/TypeInfo.h"

#include <algorithm>

// The root of every reflected class, registration number 0 in the engine's one order of class
// numbers (the other classes are numbered where their folders register them).
TypeInfo Object::typeInfo(0, "Object", "EventReceiver", CreateInstanceOf<Object>, nullptr);

// An object deleted by ObjectDeleter already had its handlers disconnected, so this raise reaches
// none of them.
Object::~Object() {
    OnDestroyed.Raise();
}

bool Object::IsTypeOf(const TypeInfo& type) const {
    // The walk compares ids from this object's class upward through m_parent. Before LinkTypes has
    // run, m_parent is not set, so only the object's own class can match.
    for (const TypeInfo* own = &GetTypeInfo(); own != nullptr; own = own->m_parent) {
        if (own->m_id == type.m_id) {
            return true;
        }
    }
    return false;
}

TypeInfo& Object::GetTypeInfo() const {
    return typeInfo;
}

Port* Object::FindPort(std::string_view name) const {
    return GetTypeInfo().FindPort(name);
}

void Object::ApplyKeyValue(std::string_view key, const std::string& value) {
    if (Port* port = FindPort(key)) {
        port->SetFromText(*this, value);
    }
}

void Object::ApplyDef() {
    // An object without a def keeps the defaults of its members.
    if (m_def == nullptr) {
        return;
    }
    // A handler of OnPortChanged may touch the def; the pairs stay alive while they are applied.
    const std::vector<std::shared_ptr<DefKeyValue>> keyValues = m_def->m_keyValues;
    for (const std::shared_ptr<DefKeyValue>& keyValue : keyValues) {
        // Keys that name no port are ignored by ApplyKeyValue, so a def may carry pairs such as
        // "object-class" that are not members.
        ApplyKeyValue(*keyValue->m_key, keyValue->m_value);
    }
}

std::string Object::WritePortLines(int depth, const Def* reference, const std::vector<std::string>& skipNames) const {
    // Clamping to 0 keeps a negative depth from becoming a huge size_t length.
    const std::string indentation(static_cast<size_t>(std::max(depth, 0)), '\t');
    if (reference == nullptr && m_def != nullptr) {
        reference = m_def->m_parent.get();
    }
    // A new instance holds the values a port has without any def. It may be null (CreateObject
    // treats a null instance as a class it cannot make), and then every port that the reference
    // def lacks is written.
    const std::shared_ptr<Object> fresh = GetTypeInfo().CreateInstance();

    std::string lines;
    for (const std::shared_ptr<Port>& port : GetTypeInfo().GetAllPorts()) {
        if ((port->m_flags & PORT_FLAG_NOT_SAVED) != 0 ||
            std::find(skipNames.begin(), skipNames.end(), port->m_name) != skipNames.end()) {
            continue;
        }
        // A key in the reference def takes precedence over the fresh instance. For example, if the
        // parent def sets progress to 0.5 and the object holds 0.5, no line is written, even
        // though a new instance would hold 0.
        if (reference != nullptr && reference->HasKeyValue(port->m_name)) {
            if (port->EqualsText(*this, reference->GetValue(port->m_name))) {
                continue;
            }
        } else if (fresh != nullptr && port->EqualsObject(*this, *fresh)) {
            continue;
        }
        // For example, at depth 2 a float port named step holding 0.25 gives two tabs, "step: ",
        // the quoted form of "0.250000", then ";\n".
        lines += indentation + port->m_name + ": " + QuoteText(port->ToText(*this)) + ";\n";
    }
    return lines;
}

std::string Object::ToDefText() const {
    ASSERT_OR_RETURN(m_def != nullptr, "");
    std::string text;
    // A def without a parent name gets no " : " part, so the text starts directly with " {".
    if (!m_def->m_parentName.IsEmpty()) {
        text += " : " + m_def->m_parentName.Str();
    }
    // Ports sit at two tabs and the closing brace at one, so the body nests under the def's own
    // line.
    return text + " {\n" + WritePortLines(2, nullptr, {}) + "\t};";
}
