// DefKeyValue: one "key: value;" pair of a def's body.
//
// Pairs are shared: the def whose body holds a pair owns it, and every def that inherits the key
// holds the very same object in its own list (m_owner tells them apart). The key is pooled; the
// value is the text as read (quotes removed, escapes decoded, trimmed).
#pragma once

#include "engine/defs/PooledString.h"

#include <string>
#include <utility>

class Def;

class DefKeyValue {
public:
    DefKeyValue(PooledString key, std::string value, Def* owner)
        : m_key(std::move(key)), m_value(std::move(value)), m_owner(owner) {}

    PooledString m_key;
    std::string m_value;
    Def* m_owner;  // the def whose body holds the pair; not owning
};
