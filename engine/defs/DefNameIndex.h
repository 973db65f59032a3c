// DefNameIndex: the children of one def by name, without regard to letter case.
//
// Child lookup happens for every def read (to find an earlier def of the same full name) and a
// def such as "Screens" can collect thousands of children across many files; the index keeps
// that lookup from scanning them all. A def with few children is scanned directly, which costs
// less than keeping a table: the table is built once the children outnumber kMinimumChildren.
// Per name it keeps the children in the order they were added, which is their order in the
// owner's m_children. Names are pooled texts, which live as long as the process, so the table
// refers to them without copying.
#pragma once

#include "engine/defs/NoCaseName.h"
#include "engine/defs/PooledString.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class Def;

class DefNameIndex {
public:
    static constexpr std::size_t kMinimumChildren = 16;

    // Takes note of def, just appended to children (the owner's m_children), under its m_name.
    void Add(Def* def, const std::vector<std::shared_ptr<Def>>& children);
    // Forgets def under its current m_name; nothing happens when it is not there.
    void Remove(Def* def);

    // The first of children (the owner's m_children) named name, in any letter case, that accept
    // takes; null when there is none.
    template <class Accept>
    Def* FindFirst(std::string_view name, const std::vector<std::shared_ptr<Def>>& children, Accept accept) const;

private:
    // The children of one name in the order added; names rarely repeat, so the first is kept
    // in place and only repeats take a list.
    struct Named {
        Def* first = nullptr;
        std::vector<Def*> more;
    };
    using Table = std::unordered_map<std::string_view, Named, NoCaseName::Hash, NoCaseName::Equal>;

    static const PooledString& NameOf(const Def* def);
    void AddToTable(Def* def);

    std::unique_ptr<Table> m_table;
};

template <class Accept>
Def* DefNameIndex::FindFirst(std::string_view name, const std::vector<std::shared_ptr<Def>>& children,
                             Accept accept) const {
    if (m_table) {
        const auto named = m_table->find(name);
        if (named == m_table->end()) {
            return nullptr;
        }
        if (accept(*named->second.first)) {
            return named->second.first;
        }
        for (Def* child : named->second.more) {
            if (accept(*child)) {
                return child;
            }
        }
        return nullptr;
    }
    for (const std::shared_ptr<Def>& child : children) {
        if (NameOf(child.get()).EqualsNoCase(name) && accept(*child)) {
            return child.get();
        }
    }
    return nullptr;
}
