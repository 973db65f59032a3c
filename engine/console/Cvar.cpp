/*
 * Implements Cvar<T> for the six listed types: SetFromString parses with an istringstream through
 * ReadValue overloads chosen by type, ToString prints through WriteValue, and the explicit
 * instantiations at the end are the only ones, matching the header's extern declarations.
 */
#include "engine/console/Cvar.h"

#include <istream>
#include <sstream>
#include <type_traits>
#include <utility>

namespace {

// Each reader assigns out only when its text parsed, so a failed read keeps the old value.

template <class Scalar>
bool ReadValue(std::istream& in, Scalar& out) {
    Scalar value{};
    if (!(in >> value)) {
        return false;
    }
    out = std::move(value);
    return true;
}

// The stream would accept a sign and wrap "-1" around to the largest value.
bool ReadValue(std::istream& in, unsigned int& out) {
    in >> std::ws;
    // Peeking the first byte after white space refuses "-1" or "+1" before the stream sees it; an
    // empty text peeks EOF and fails too.
    const int first = in.peek();
    if (first < '0' || first > '9') {
        return false;
    }
    return ReadValue<unsigned int>(in, out);
}

template <class Component>
bool ReadValue(std::istream& in, FlexVector2<Component>& out) {
    // The && reads y only when x was read; x is already assigned by then, so a bad y keeps only
    // the old y.
    return ReadValue(in, out.x) && ReadValue(in, out.y);
}

template <class Scalar>
void WriteValue(std::ostream& out, const Scalar& value) {
    out << value;
}

template <class Component>
void WriteValue(std::ostream& out, const FlexVector2<Component>& value) {
    out << "( " << value.x << ", " << value.y << " )";
}

}  // namespace

template <class T>
Cvar<T>::Cvar(const char* name, const char* description, int flags, const char* aliasText, const T& defaultValue)
    : CvarBase(name, description, flags, aliasText), m_value(defaultValue), m_defaultValue(defaultValue) {}

template <class T>
void Cvar<T>::SetFromString(const std::string& text) {
    const T oldValue = m_value;
    std::istringstream in(text);
    ReadValue(in, m_value);
    // Compared with ==, so text that parses to the same value, or fails to parse, raises nothing.
    if (!(m_value == oldValue)) {
        OnChanged.Raise();
    }
}

template <class T>
std::string Cvar<T>::ToString() const {
    std::ostringstream out;
    WriteValue(out, m_value);
    return out.str();
}

template <class T>
bool Cvar<T>::IsModified() const {
    return !(m_value == m_defaultValue);
}

template <class T>
void Cvar<T>::ReleaseStorage() {
    // Only strings give back their memory; for other types this does nothing.
    if constexpr (std::is_same_v<T, std::string>) {
        std::string().swap(m_value);
        std::string().swap(m_defaultValue);
    }
}

template class Cvar<bool>;
template class Cvar<int>;
template class Cvar<unsigned int>;
template class Cvar<std::string>;
template class Cvar<FlexVector2<int>>;
template class Cvar<FlexVector2<float>>;
