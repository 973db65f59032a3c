/*
 * Interns text: each distinct non-empty string is stored once as a shared `const std::string`, and
 * every request for equal text returns a `PooledString` sharing that copy. The hash table uses
 * separate chaining kept in parallel vectors indexed by entry number: text, hash and next-entry
 * link, with `m_bucketHeads` holding each chain's first entry and `kNoEntry` ending a chain. The
 * bucket count is always a power of two, so a bucket is `hash & (size - 1)`. Entries are never
 * removed. The one global pool is created on first use and sized from the cvar at that moment.
 */
#include "engine/StringPool.h"

#include "engine/CvarSystem.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace {

constexpr unsigned int kDefaultStartBuckets = 100;
constexpr std::size_t kMinimumBuckets = 8;

// The pool can be created by another unit's static initialisation before the variable below is
// constructed; until the variable is registered, its default applies.
unsigned int StartBucketSetting() {
    // When the lookup yields no unsigned-int variable, `kDefaultStartBuckets` is used instead.
    const auto* setting = dynamic_cast<const Cvar<unsigned int>*>(GetCvarSystem().FindCvar("str_pooledStartBuckets"));
    return setting ? setting->m_value : kDefaultStartBuckets;
}

std::size_t HashText(std::string_view text) {
    return std::hash<std::string_view>()(text);
}

}  // namespace

Cvar<unsigned int> str_pooledStartBuckets("str_pooledStartBuckets",
                                          "Number of buckets that pooled string hash table will start with.", 0, "",
                                          kDefaultStartBuckets);

// The count is rounded up to a power of two and kept at least 8: 100 gives 128, 3 gives 8, and 0
// gives 8, since `bit_ceil(0)` is 1.
StringPool::StringPool(unsigned int startBuckets)
    : m_bucketHeads(std::max(kMinimumBuckets, std::bit_ceil(std::size_t{startBuckets})), kNoEntry) {}

PooledString StringPool::GetPooledString(std::string_view text) {
    if (text.empty()) {
        return PooledString();
    }
    const std::size_t hash = HashText(text);
    const std::size_t mask = m_bucketHeads.size() - 1;
    for (int entry = m_bucketHeads[hash & mask]; entry != kNoEntry; entry = m_nextInBucket[entry]) {
        // The stored hash is compared first, so the full text comparison runs only on a likely
        // match.
        if (m_hashes[entry] == hash && *m_texts[entry] == text) {
            return PooledString(m_texts[entry]);
        }
    }

    // The new entry's index is the current entry count; it is linked in at the head of its
    // bucket's chain.
    const int entry = static_cast<int>(m_texts.size());
    m_texts.push_back(std::make_shared<const std::string>(text));
    m_hashes.push_back(hash);
    m_nextInBucket.push_back(m_bucketHeads[hash & mask]);
    m_bucketHeads[hash & mask] = entry;
    // The table doubles once entries outnumber buckets: with 8 buckets, the ninth entry grows it
    // to 16.
    if (m_texts.size() > m_bucketHeads.size()) {
        Grow();
    }
    return PooledString(m_texts[entry]);
}

// Relinks every entry from its stored hash, so no text is hashed again.
void StringPool::Grow() {
    m_bucketHeads.assign(m_bucketHeads.size() * 2, kNoEntry);
    const std::size_t mask = m_bucketHeads.size() - 1;
    for (int entry = 0; entry < static_cast<int>(m_texts.size()); ++entry) {
        const std::size_t bucket = m_hashes[entry] & mask;
        m_nextInBucket[entry] = m_bucketHeads[bucket];
        m_bucketHeads[bucket] = entry;
    }
}

StringPool& GetStringPool() {
    // Never destroyed: pooled names are held by static objects that may outlive any ordering.
    static StringPool* pool = new StringPool(StartBucketSetting());
    return *pool;
}

PooledString GetPooledString(std::string_view text) {
    return GetStringPool().GetPooledString(text);
}
