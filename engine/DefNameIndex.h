// DefNameIndex: the children of one def by name, without regard to letter case.
//
// Child lookup happens for every def read (to find an earlier def of the same full name) and a
// def such as "Screens" can collect thousands of children across many files; the index keeps
// that lookup from scanning them all. Per name it keeps the children in the order they were
// added, which is their order in the owner's m_children. Names are pooled texts, which live as
// long as the process, so the index may refer to them without copying.
#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

class Def;

class DefNameIndex {
public:
    // Adds def under its current m_name, after the children of that name already present.
    void Add(Def* def);
    // Removes def from under its current m_name; nothing happens when it is not there.
    void Remove(Def* def);
    // The children named name (any letter case) in order, or null when there is none.
    const std::vector<Def*>* Find(std::string_view name) const;

private:
    struct NoCaseHash {
        std::size_t operator()(std::string_view name) const;
    };
    struct NoCaseEqual {
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::unordered_map<std::string_view, std::vector<Def*>, NoCaseHash, NoCaseEqual> m_byName;
};
