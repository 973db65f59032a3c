/*
 * Interns texts in parallel arrays indexed by entry number. GetPooledString hashes the text, and
 * Find tries the recently-found slot before walking that bucket's chain. On a miss it pools the
 * folded form first, then appends the entry and links it at the head of its bucket. The bucket
 * count stays a power of two, so masking the hash picks a bucket, and Grow relinks every entry
 * from its stored hash.
 */
#include "engine/defs/StringPool.h"

#include "engine/base/ci_string.h"
#include "engine/console/CvarSystem.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace {

constexpr unsigned int kDefaultStartBuckets = 100;
constexpr std::size_t kMinimumBuckets = 8;

// The pool can be created by another unit's static initialisation before the variable below is
// constructed; until the variable is registered, its default applies.
unsigned int StartBucketSetting() {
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

StringPool::StringPool(unsigned int startBuckets)
    : m_bucketHeads(std::max(kMinimumBuckets, std::bit_ceil(std::size_t{startBuckets})), kNoEntry) {
    m_recentlyFound.fill(kNoEntry);
}

PooledString StringPool::GetPooledString(std::string_view text) {
    if (text.empty()) {
        return PooledString();
    }
    const std::size_t hash = HashText(text);
    const int found = Find(text, hash);
    if (found != kNoEntry) {
        return PooledString(m_entries[found]);
    }

    auto entry = std::make_shared<PooledString::Entry>(PooledString::Entry{std::string(text), nullptr, this});
    std::string folded(text);
    for (char& ch : folded) {
        ch = static_cast<char>(ci_char_traits::Fold(ch));
    }
    if (folded != text) {
        // The folded text folds to itself, so this recursion goes only one level deep; it may call
        // Grow, which is why the bucket below is computed afterwards.
        entry->folded = GetPooledString(folded).m_entry;
    }

    const int added = static_cast<int>(m_entries.size());
    const std::size_t bucket = hash & (m_bucketHeads.size() - 1);
    m_entries.push_back(std::move(entry));
    m_hashes.push_back(hash);
    m_nextInBucket.push_back(m_bucketHeads[bucket]);
    m_bucketHeads[bucket] = added;
    // Keeps at most one entry per bucket on average: the 129th entry into 128 buckets doubles them
    // to 256.
    if (m_entries.size() > m_bucketHeads.size()) {
        Grow();
    }
    return PooledString(m_entries[added]);
}

int StringPool::Find(std::string_view text, std::size_t hash) {
    // A reference, so that a hit found through the chain below becomes the slot's new recent
    // entry.
    int& recent = m_recentlyFound[hash % m_recentlyFound.size()];
    if (recent != kNoEntry && m_hashes[recent] == hash && m_entries[recent]->text == text) {
        return recent;
    }
    for (int entry = m_bucketHeads[hash & (m_bucketHeads.size() - 1)]; entry != kNoEntry;
         entry = m_nextInBucket[entry]) {
        // Comparing the stored hash first skips most string comparisons.
        if (m_hashes[entry] == hash && m_entries[entry]->text == text) {
            recent = entry;
            return entry;
        }
    }
    return kNoEntry;
}

void StringPool::Grow() {
    m_bucketHeads.assign(m_bucketHeads.size() * 2, kNoEntry);
    const std::size_t mask = m_bucketHeads.size() - 1;
    // Relinking reverses the order within each chain, which lookups do not depend on.
    for (int entry = 0; entry < static_cast<int>(m_entries.size()); ++entry) {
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
