#include "engine/DefNameIndex.h"

#include "engine/Def.h"
#include "engine/ci_string.h"

#include <algorithm>

std::size_t DefNameIndex::NoCaseHash::operator()(std::string_view name) const {
    // FNV-1a over the case-folded bytes.
    std::size_t hash = 14695981039346656037ull;
    for (char ch : name) {
        hash = (hash ^ ci_char_traits::Fold(ch)) * 1099511628211ull;
    }
    return hash;
}

bool DefNameIndex::NoCaseEqual::operator()(std::string_view a, std::string_view b) const {
    return a.size() == b.size() && ci_char_traits::compare(a.data(), b.data(), a.size()) == 0;
}

void DefNameIndex::Add(Def* def) {
    m_byName[def->m_name.Str()].push_back(def);
}

void DefNameIndex::Remove(Def* def) {
    const auto entry = m_byName.find(def->m_name.Str());
    if (entry == m_byName.end()) {
        return;
    }
    std::vector<Def*>& defs = entry->second;
    const auto found = std::find(defs.begin(), defs.end(), def);
    if (found != defs.end()) {
        defs.erase(found);
    }
    if (defs.empty()) {
        m_byName.erase(entry);
    }
}

const std::vector<Def*>* DefNameIndex::Find(std::string_view name) const {
    const auto entry = m_byName.find(name);
    return entry == m_byName.end() ? nullptr : &entry->second;
}
