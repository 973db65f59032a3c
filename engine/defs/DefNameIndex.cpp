/*
 * Indexes a def's children by name once their count passes kMinimumChildren; below that no table
 * exists. Each name maps to its first child and to any later children of that name, in the order
 * they were added.
 */
#include "engine/defs/DefNameIndex.h"

#include "engine/defs/Def.h"

#include <algorithm>

const PooledString& DefNameIndex::NameOf(const Def* def) {
    return def->m_name;
}

void DefNameIndex::Add(Def* def, const std::vector<std::shared_ptr<Def>>& children) {
    // Once built, the table takes every new child. It is first built from the whole child list,
    // which must already contain def.
    if (m_table) {
        AddToTable(def);
    } else if (children.size() > kMinimumChildren) {
        m_table = std::make_unique<Table>();
        for (const std::shared_ptr<Def>& child : children) {
            AddToTable(child.get());
        }
    }
}

void DefNameIndex::Remove(Def* def) {
    if (!m_table) {
        return;
    }
    const auto entry = m_table->find(def->m_name.Str());
    if (entry == m_table->end()) {
        return;
    }
    Named& named = entry->second;
    // Removing the first entry promotes the earliest later one, which keeps the order in which the
    // children were added.
    if (named.first == def) {
        if (named.more.empty()) {
            m_table->erase(entry);
            return;
        }
        named.first = named.more.front();
        named.more.erase(named.more.begin());
        return;
    }
    const auto found = std::find(named.more.begin(), named.more.end(), def);
    if (found != named.more.end()) {
        named.more.erase(found);
    }
}

void DefNameIndex::AddToTable(Def* def) {
    // operator[] creates an empty entry for a new name.
    Named& named = (*m_table)[def->m_name.Str()];
    if (named.first == nullptr) {
        named.first = def;
    } else {
        named.more.push_back(def);
    }
}
