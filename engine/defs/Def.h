// Def: one definition, a named block of key/value pairs that may inherit from another def and
// may hold nested defs.
//
// A def is read from a definition file (DefReader) or created at run time (DefSystem::CreateDef)
// and lives in the DefSystem's tree: the master map owns the top-level defs, each def owns its
// children, and a def also owns its resolved parent (m_parent). m_owner and a pair's m_owner are
// plain back-pointers. After DefSystem::LinkAll a def's m_keyValues holds its own pairs in text
// order followed by the inherited pairs that it does not override, nearest parent first, so
// lookups from the front find the nearest definition of a key. Inherited children are reached
// through FindChild, never copied.
//
// The fields are public for readers (iterate m_keyValues and m_children directly); only the
// DefSystem, the reader and the operations below change them. Lookups that find nothing return
// null or the empty value without a message. Main thread only.
#pragma once

#include "engine/defs/DefNameIndex.h"
#include "engine/defs/PooledString.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DefFile;
class DefKeyValue;
class Parser;

enum DefState {
    DEF_CONSTRUCTED = 0,       // made, not yet initialised
    DEF_INITIALISED = 1,       // attached by SetOwner (part of every Init), not linked yet
    DEF_HIERARCHY_LINKED = 2,  // LinkHierarchy resolved the parent
    DEF_KEYS_INHERITED = 3,    // InheritKeyValues finished
    DEF_CREATED = 4,           // made by DefSystem::CreateDef; not linked again until re-initialised
    DEF_RELOAD_PENDING = 5,    // its file or def is being re-read
    DEF_REMOVED = 6,           // no longer in its file after a re-read; skipped by lookups below the top
};

enum DefFindFlags {
    FIND_INCLUDE_REMOVED = 1,  // removed defs, and defs inheriting from removed ones, are found too
    FIND_NO_INHERITED = 2,     // children of the parent chain are not looked at
};

class Def : public std::enable_shared_from_this<Def> {
public:
    Def() = default;
    Def(const Def&) = delete;
    Def& operator=(const Def&) = delete;
    // Children that outlive the def (held elsewhere) are left without an owner.
    ~Def();

    // The names of the owner chain and this def joined by "." ("ScreenControllers.Default").
    std::string GetFullName() const;
    // The same appended to out.
    void AppendFullName(std::string& out) const;

    // "path(line): " of the def's header, the prefix of messages about the def.
    std::string GetLocationPrefix() const;

    // The first child named name (any letter case) that is usable: without FIND_INCLUDE_REMOVED a
    // child is skipped when it or a def on its parent chain is removed. Unless FIND_NO_INHERITED
    // is set, the parent chain's children are searched next. Null when none.
    std::shared_ptr<Def> FindChild(std::string_view name, int flags = 0) const;
    // The same without taking a reference, for walks that only pass through.
    Def* FindChildDef(std::string_view name, int flags = 0) const;

    // The first pair of m_keyValues (own, then inherited) whose key equals key in any letter case.
    const DefKeyValue* FindKeyValue(std::string_view key) const;
    bool HasKeyValue(std::string_view key) const { return FindKeyValue(key) != nullptr; }
    // That pair's value, or a reference to one shared empty string.
    const std::string& GetValue(std::string_view key) const;

    // Attaches the def to the end of owner's children (none: a top-level def) after detaching it
    // from its old owner; drops the resolved parent and the inherited pairs. State: initialised.
    void SetOwner(Def* owner);

    // Drops every pair, takes the header's values, attaches to owner and parses the body. This is
    // how a def is first filled and how a re-read def is refilled in place. line: the header's
    // line; bodyLine: the line on which the body text starts.
    void Init(const std::shared_ptr<DefFile>& file, std::string_view name, std::string_view parentName, Def* owner,
              std::string body, int line, int bodyLine);
    // Init without the body: the reader parses the body in place afterwards.
    void SetHeader(const std::shared_ptr<DefFile>& file, std::string_view name, std::string_view parentName, Def* owner,
                   int line);

    // Reads key/values and nested defs from body text and adds them after those the def has.
    // firstLine: the line on which the text starts, from which messages count.
    void ParseBody(std::string text, const std::shared_ptr<DefFile>& file, int firstLine);
    // The same from the parser's position to the end of its readable text (a block entered with
    // Parser::EnterBlock).
    void ParseBody(Parser& parser, const std::shared_ptr<DefFile>& file);

    // Resolves m_parent (for a def not linked yet), then does the same for every child. A parent
    // that cannot be found falls back to the top-level def "null"; a parent chain that comes back
    // to this def is reported once and the def is left without a parent.
    void LinkHierarchy();
    // Appends the ancestors' pairs that the def does not override (for a def whose keys are not
    // inherited yet), then does the same for every child.
    void InheritKeyValues();

    PooledString m_name;
    PooledString m_parentName;  // the parent's full dotted path as written, or empty
    std::shared_ptr<Def> m_parent;
    std::shared_ptr<DefFile> m_file;
    int m_state = DEF_CONSTRUCTED;
    int m_line = 0;
    std::vector<std::shared_ptr<DefKeyValue>> m_keyValues;
    std::vector<std::shared_ptr<Def>> m_children;
    Def* m_owner = nullptr;

private:
    friend class DefSystem;

    static constexpr std::size_t kTypicalKeyValueCount = 8;

    void DetachFromOwner();
    void ParseKeyValue(Parser& parser, const std::string& key);
    bool IsUsable() const;
    bool ParentChainReaches(const Def* def) const;
    void InheritOwnKeyValues();
    void AppendAncestorKeyValues();
    bool HasKey(const PooledString& key) const;

    DefNameIndex m_childIndex;
};
