/*
 * Indexes a def's children by name, but only once they outnumber kMinimumChildren. Until then no
 * table exists, so Add builds nothing and Remove does nothing. Entries keep the Def pointers under
 * the text of m_name.
 */
#include "engine/DefNameIndex.h"

#include "engine/Def.h"

#include <algorithm>

const PooledString& DefNameIndex::NameOf(const Def* def) {
    return def->m_name;
}

// The first Add past the threshold fills the table from the whole children list, so def is indexed
// here only if children already holds it.
void DefNameIndex::Add(Def* def, const std::vector<std::shared_ptr<Def>>& children) {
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
    std::vector<Def*>& defs = entry->second;
    const auto found = std::find(defs.begin(), defs.end(), def);
    if (found != defs.end()) {
        defs.erase(found);
    }
    // A name whose last def was removed is dropped, so the table keeps no empty lists.
    if (defs.empty()) {
        m_table->erase(entry);
    }
}

void DefNameIndex::AddToTable(Def* def) {
    (*m_table)[def->m_name.Str()].push_back(def);
}
