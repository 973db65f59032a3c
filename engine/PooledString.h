// PooledString: a name held as one shared, immutable instance per distinct text.
//
// Def names, parent names, key names and class names are compared and stored often; the
// StringPool hands out one instance per exact (case-sensitive) text, so two PooledStrings of the
// same text share their storage and compare equal by identity, without looking at characters.
// A default-constructed PooledString is the empty text, which is never stored in the pool.
// Ordering (operator<) is by identity: stable while the process lives, not alphabetical.
// Copying shares the instance; the text never changes. GetPooledString (StringPool.h) makes them.
#pragma once

#include <compare>
#include <cstddef>
#include <utility>
#include <memory>
#include <string>
#include <string_view>

class PooledString {
public:
    PooledString() = default;

    // The text; the empty string when this is the empty text (never null).
    const std::string& Str() const;
    const char* CStr() const { return Str().c_str(); }
    const std::string& operator*() const { return Str(); }
    const std::string* operator->() const { return &Str(); }
    bool IsEmpty() const { return m_text == nullptr; }
    std::size_t Length() const { return m_text ? m_text->size() : 0; }

    // Compares the text without regard to the case of ASCII letters.
    bool EqualsNoCase(std::string_view text) const;
    bool EqualsNoCase(const PooledString& other) const;

    // Same pooled instance, which for pooled texts means the same exact text.
    bool operator==(const PooledString& other) const { return m_text == other.m_text; }
    std::strong_ordering operator<=>(const PooledString& other) const {
        return std::compare_three_way()(m_text.get(), other.m_text.get());
    }

private:
    friend class StringPool;
    explicit PooledString(std::shared_ptr<const std::string> text) : m_text(std::move(text)) {}

    std::shared_ptr<const std::string> m_text;
};
