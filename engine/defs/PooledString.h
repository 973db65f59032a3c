// PooledString: a name held as one shared, immutable instance per distinct text.
//
// Def names, parent names, key names and class names are compared and stored often; the
// StringPool hands out one instance per exact (case-sensitive) text, so two PooledStrings of the
// same text share their storage and compare equal by identity, without looking at characters.
// A default-constructed PooledString is the empty text, which is never stored in the pool.
// Ordering (operator<) is by identity: stable while the process lives, not alphabetical.
// Copying shares the instance; the text never changes. GetPooledString (StringPool.h) makes them.
// Each instance also knows the instance of its text with ASCII letters folded to upper case, so
// that comparing two pooled names without regard to case is a comparison of two pointers.
#pragma once

#include <compare>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

class StringPool;

class PooledString {
public:
    // One pooled text; made and kept by its StringPool.
    struct Entry {
        std::string text;
        std::shared_ptr<const Entry> folded;  // the text with letters folded; null when that is text itself
        const StringPool* pool;
    };

    PooledString() = default;

    // The text; the empty string when this is the empty text (never null).
    const std::string& Str() const { return m_entry ? m_entry->text : EmptyText(); }
    const char* CStr() const { return Str().c_str(); }
    const std::string& operator*() const { return Str(); }
    const std::string* operator->() const { return &Str(); }
    bool IsEmpty() const { return m_entry == nullptr; }
    std::size_t Length() const { return m_entry ? m_entry->text.size() : 0; }

    // Compares the text without regard to the case of ASCII letters.
    bool EqualsNoCase(std::string_view text) const;
    // Texts of one pool share one folded instance, so for them this compares two pointers.
    bool EqualsNoCase(const PooledString& other) const {
        return FoldedEntry() == other.FoldedEntry() ||
               (m_entry && other.m_entry && m_entry->pool != other.m_entry->pool && EqualsNoCase(other.Str()));
    }

    // The same for two texts of one pool exactly when they are EqualsNoCase; null for the empty
    // text. Texts of different pools are compared with EqualsNoCase.
    const void* NoCaseIdentity() const { return FoldedEntry(); }
    const StringPool* GetPool() const { return m_entry ? m_entry->pool : nullptr; }

    // Same pooled instance, which for pooled texts means the same exact text.
    bool operator==(const PooledString& other) const { return m_entry == other.m_entry; }
    std::strong_ordering operator<=>(const PooledString& other) const {
        return std::compare_three_way()(m_entry.get(), other.m_entry.get());
    }

private:
    friend class StringPool;
    explicit PooledString(std::shared_ptr<const Entry> entry) : m_entry(std::move(entry)) {}

    static const std::string& EmptyText();
    const Entry* FoldedEntry() const { return m_entry && m_entry->folded ? m_entry->folded.get() : m_entry.get(); }

    std::shared_ptr<const Entry> m_entry;
};
