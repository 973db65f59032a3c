/*
 * Implements the def tree. Init or SetHeader attaches a def under its owner, and ParseBody fills
 * in its pairs and nested defs. LinkHierarchy then resolves each def's parent by name, and
 * InheritKeyValues appends the ancestors' pairs the def lacks; both walk the child tree. m_state
 * records how far each def has got, so both passes skip finished defs and redo only defs reset to
 * initialised. Children are found by name through the owner's m_childIndex, which every attach and
 * detach keeps in step with m_children.
 */
#include "engine/defs/Def.h"

#include "engine/base/Log.h"
#include "engine/base/Parser.h"
#include "engine/defs/DefFile.h"
#include "engine/defs/DefKeyValue.h"
#include "engine/defs/DefReader.h"
#include "engine/defs/DefSystem.h"
#include "engine/defs/StringPool.h"

#include <algorithm>
#include <array>

// Children still listed here but attached to another owner keep that owner.
Def::~Def() {
    for (const std::shared_ptr<Def>& child : m_children) {
        if (child->m_owner == this) {
            child->m_owner = nullptr;
        }
    }
}

std::string Def::GetFullName() const {
    std::string fullName;
    AppendFullName(fullName);
    return fullName;
}

// For example, owner "ScreenControllers" (17 characters) and name "Default" (7) give length 7 + 18
// = 25. "Default" is written at offset 18 and the owner's name at offset 0, leaving the fill '.'
// at offset 17.
void Def::AppendFullName(std::string& out) const {
    size_t length = m_name.Length();
    for (const Def* def = m_owner; def != nullptr; def = def->m_owner) {
        length += def->m_name.Length() + 1;
    }
    // Filled from the end, this def's name last.
    const size_t start = out.size();
    // The fill character supplies the separators; each name is then written over its own slot.
    out.resize(start + length, '.');
    for (const Def* def = this; def != nullptr; def = def->m_owner) {
        length -= def->m_name.Length();
        out.replace(start + length, def->m_name.Length(), def->m_name.Str());
        // The top-level name lands at offset 0 with no separator before it, so length is not
        // decremented past zero.
        if (length > 0) {
            --length;
        }
    }
}

std::string Def::GetLocationPrefix() const {
    // A def without a file reports an empty path.
    return DefReader::LocationPrefix(m_file ? m_file->m_path : std::string(), m_line);
}

std::shared_ptr<Def> Def::FindChild(std::string_view name, int flags) const {
    Def* child = FindChildDef(name, flags);
    // shared_from_this requires the child to be held by a shared_ptr, as every entry of m_children
    // is.
    return child != nullptr ? child->shared_from_this() : nullptr;
}

Def* Def::FindChildDef(std::string_view name, int flags) const {
    const auto usable = [flags](const Def& child) {
        return (flags & FIND_INCLUDE_REMOVED) != 0 || child.IsUsable();
    };
    // Looks at this def first and then along its parent chain, so the def's own children win over
    // inherited ones of the same name.
    for (const Def* def = this; def != nullptr; def = def->m_parent.get()) {
        if (Def* child = def->m_childIndex.FindFirst(name, def->m_children, usable)) {
            return child;
        }
        if ((flags & FIND_NO_INHERITED) != 0) {
            break;
        }
    }
    return nullptr;
}

const DefKeyValue* Def::FindKeyValue(std::string_view key) const {
    for (const std::shared_ptr<DefKeyValue>& pair : m_keyValues) {
        // A linear scan over all pairs, inherited ones included.
        if (pair->m_key.EqualsNoCase(key)) {
            return pair.get();
        }
    }
    return nullptr;
}

const std::string& Def::GetValue(std::string_view key) const {
    // The empty string is static so that the returned reference stays valid after the call.
    static const std::string emptyValue;
    const DefKeyValue* pair = FindKeyValue(key);
    return pair != nullptr ? pair->m_value : emptyValue;
}

void Def::SetOwner(Def* owner) {
    const std::shared_ptr<Def> self = shared_from_this();  // the old owner may hold the last reference
    // Resetting to initialised makes the next LinkHierarchy and InheritKeyValues process this def
    // again.
    m_state = DEF_INITIALISED;
    m_parent.reset();
    DetachFromOwner();
    // Inherited pairs are those whose m_owner is another def; they are dropped so that inheritance
    // can rebuild them, while the def's own pairs stay.
    std::erase_if(m_keyValues, [this](const std::shared_ptr<DefKeyValue>& pair) { return pair->m_owner != this; });
    m_owner = owner;
    if (owner != nullptr) {
        // The def is pushed before Add is called because Add, when the children first pass its
        // threshold, builds the index from the whole child list, which must already include this
        // def.
        owner->m_children.push_back(self);
        owner->m_childIndex.Add(this, owner->m_children);
    }
}

void Def::Init(const std::shared_ptr<DefFile>& file, std::string_view name, std::string_view parentName, Def* owner,
               std::string body, int line, int bodyLine) {
    // Keeps the def alive through both steps, even if detaching releases its owner's reference.
    const std::shared_ptr<Def> self = shared_from_this();
    SetHeader(file, name, parentName, owner, line);
    ParseBody(std::move(body), file, bodyLine);
}

void Def::SetHeader(const std::shared_ptr<DefFile>& file, std::string_view name, std::string_view parentName,
                    Def* owner, int line) {
    const std::shared_ptr<Def> self = shared_from_this();
    // Own and inherited pairs are all dropped; the body parsed next supplies the own ones.
    m_keyValues.clear();
    // The owner indexes its children by name, so leave it under the old name.
    DetachFromOwner();
    m_name = GetPooledString(name);
    m_parentName = GetPooledString(parentName);
    m_file = file;
    m_line = line;
    // DetachFromOwner already ran, so SetOwner only attaches, and the index files the def under
    // its new name.
    SetOwner(owner);
}

void Def::ParseBody(std::string text, const std::shared_ptr<DefFile>& file, int firstLine) {
    Parser parser(std::move(text), file ? file->m_path : std::string(), DefReader::kDelimiters, PARSER_PUNCTUATION);
    parser.SetLine(firstLine);
    ParseBody(parser, file);
}

void Def::ParseBody(Parser& parser, const std::shared_ptr<DefFile>& file) {
    std::string token;
    // Each token starts a nested def owned by this one ("def"), is a stray ";" that is skipped, or
    // is a key.
    while (DefReader::ReadToken(parser, token)) {
        if (token == "def") {
            DefReader::ParseDef(file, parser, this);
        } else if (token != ";") {
            ParseKeyValue(parser, token);
        }
    }
}

void Def::ParseKeyValue(Parser& parser, const std::string& key) {
    // A key must be followed by ":"; its value is the text up to the next ";", which must then
    // follow.
    parser.ExpectToken(":");
    std::string value = parser.ReadUntil(';');
    if (m_keyValues.empty()) {
        // Room for a typical body and its inherited pairs at once, rather than growing by doubling.
        m_keyValues.reserve(kTypicalKeyValueCount);
    }
    // The pair names this def as its owner, which SetOwner uses to tell own pairs from inherited
    // ones.
    m_keyValues.push_back(std::make_shared<DefKeyValue>(GetPooledString(key), std::move(value), this));
    parser.ExpectToken(";");
}

void Def::LinkHierarchy() {
    // Only a def not yet linked resolves its parent. Its children are visited either way, so
    // children attached under an already linked def still get linked.
    if (m_state < DEF_HIERARCHY_LINKED) {
        // Parents are looked up in the registry that knows the def's file.
        ASSERT(m_parentName.IsEmpty() || m_file);
        if (!m_parentName.IsEmpty() && m_file) {
            DefSystem& system = m_file->GetSystem();
            m_parent = system.FindParentDef(m_parentName);
            if (!m_parent) {
                Log("%sDef::LinkHierarchy: Can't find parent '%s' for '%s'\n", GetLocationPrefix(), m_parentName.Str(),
                    m_name.Str());
                LogWarningLine("Defaulting to null def.");
                // The fallback may itself be missing, which leaves m_parent null.
                m_parent = system.FindDef("null");
            }
            // For example, A has parent B and B has parent A. Linking A finds B still without a
            // parent, so there is no cycle. Linking B then walks B's chain to A and back to B, so
            // only B's link is dropped.
            if (m_parent && ParentChainReaches(this)) {
                LogError("%s Def::LinkHierarchy: Circular dependancy detected in '%s'.", GetLocationPrefix(),
                         m_name.Str());
                m_parent.reset();
            }
        }
        // The def is marked linked even when its parent was not found, so the failure is reported
        // only once.
        m_state = DEF_HIERARCHY_LINKED;
    }
    for (const std::shared_ptr<Def>& child : m_children) {
        child->LinkHierarchy();
    }
}

void Def::InheritKeyValues() {
    InheritOwnKeyValues();
    for (const std::shared_ptr<Def>& child : m_children) {
        child->InheritKeyValues();
    }
}

void Def::DetachFromOwner() {
    if (m_owner == nullptr) {
        return;
    }
    // The index is updated through Remove, which looks the def up by its current name; this is why
    // SetHeader detaches before renaming.
    std::vector<std::shared_ptr<Def>>& siblings = m_owner->m_children;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const std::shared_ptr<Def>& sibling) { return sibling.get() == this; });
    m_owner->m_childIndex.Remove(this);
    m_owner = nullptr;
    // A def missing from its owner's list is still unlinked from the owner and its index.
    if (found != siblings.end()) {
        siblings.erase(found);
    }
}

bool Def::IsUsable() const {
    for (const Def* def = this; def != nullptr; def = def->m_parent.get()) {
        if (def->m_state == DEF_REMOVED) {
            return false;
        }
    }
    return true;
}

// Parent links only ever close a cycle through the def being linked: every link is checked here
// when it is made, and a def that is not linked has no parent.
bool Def::ParentChainReaches(const Def* target) const {
    for (const Def* def = m_parent.get(); def != nullptr; def = def->m_parent.get()) {
        if (def == target) {
            return true;
        }
    }
    return false;
}

// Ancestors need their own inheritance done first. Each round finishes the farthest def of the
// chain that still waits (all beyond it are done), so no recursion follows a long chain.
void Def::InheritOwnKeyValues() {
    // For example, if C's parent is B, B's parent is A, and none are finished, the rounds finish
    // A, then B, then C. A def with no parent finishes in one round with nothing appended.
    while (m_state < DEF_KEYS_INHERITED) {
        Def* farthestWaiting = this;
        // The walk ends because linking never leaves a parent cycle.
        for (Def* def = m_parent.get(); def != nullptr; def = def->m_parent.get()) {
            if (def->m_state < DEF_KEYS_INHERITED) {
                farthestWaiting = def;
            }
        }
        // Each round appends from ancestors whose own lists are already complete.
        farthestWaiting->AppendAncestorKeyValues();
        farthestWaiting->m_state = DEF_KEYS_INHERITED;
    }
}

// Keys are compared through their no-case identities, gathered once, rather than by reaching
// into every present pair again for each candidate. That holds for keys of one pool, as parsed
// keys are; any other key, or a body with very many pairs, takes HasKey.
void Def::AppendAncestorKeyValues() {
    // At most 64 identities fit in present; a def with more own pairs uses HasKey from the start.
    constexpr std::size_t kMaxGathered = 64;
    std::array<const void*, kMaxGathered> present;
    std::size_t presentCount = 0;
    const StringPool* pool = nullptr;
    bool gathered = m_keyValues.size() <= kMaxGathered;
    // The first key seen fixes the pool; a key with no pool counts as matching.
    const auto samePool = [&pool](const PooledString& key) {
        const StringPool* keyPool = key.GetPool();
        if (pool == nullptr) {
            pool = keyPool;
        }
        return keyPool == nullptr || keyPool == pool;
    };
    for (std::size_t i = 0; gathered && i < m_keyValues.size(); ++i) {
        gathered = samePool(m_keyValues[i]->m_key);
        present[presentCount++] = m_keyValues[i]->m_key.NoCaseIdentity();
    }
    // Ancestors are visited nearest first, so a key defined at several levels is taken from the
    // nearest one.
    for (const Def* ancestor = m_parent.get(); ancestor != nullptr; ancestor = ancestor->m_parent.get()) {
        for (const std::shared_ptr<DefKeyValue>& pair : ancestor->m_keyValues) {
            const PooledString& key = pair->m_key;
            gathered = gathered && samePool(key);
            const bool has = gathered ? std::find(present.begin(), present.begin() + presentCount,
                                                  key.NoCaseIdentity()) != present.begin() + presentCount
                                      : HasKey(key);
            if (has) {
                continue;
            }
            // The ancestor's pair object is shared rather than copied, and its m_owner stays the
            // ancestor.
            m_keyValues.push_back(pair);
            // Once present is full, later pairs switch to HasKey, which also sees the pairs
            // appended so far.
            if (gathered && presentCount < kMaxGathered) {
                present[presentCount++] = key.NoCaseIdentity();
            } else {
                gathered = false;
            }
        }
    }
}

bool Def::HasKey(const PooledString& key) const {
    return std::any_of(m_keyValues.begin(), m_keyValues.end(),
                       [&key](const std::shared_ptr<DefKeyValue>& pair) { return pair->m_key.EqualsNoCase(key); });
}
