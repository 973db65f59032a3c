// StringPool: the process-wide table that hands out one PooledString per distinct text.
//
// GetPooledString(text) returns the shared instance for an exact, case-sensitive text, creating
// it when missing; entries are never removed, so a PooledString stays valid for the whole
// process. The table is a hash table created on first use with at least str_pooledStartBuckets
// buckets (rounded up to a power of two, never fewer than 8) that doubles its buckets whenever
// it holds more entries than buckets (a maximum load factor of 1.0).
//
// The process-wide pool may be created during static initialisation (class names are pooled by
// the registered classes' static type information) and is never destroyed. Main thread only.
#pragma once

#include "engine/console/Cvar.h"
#include "engine/defs/PooledString.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

extern Cvar<unsigned int> str_pooledStartBuckets;

class StringPool {
public:
    // startBuckets: the least number of buckets to start with.
    explicit StringPool(unsigned int startBuckets);

    // The instance for text; the empty text gives the empty PooledString.
    PooledString GetPooledString(std::string_view text);

    // The number of pooled texts, the folded forms of texts included.
    std::size_t GetSize() const { return m_entries.size(); }
    std::size_t GetBucketCount() const { return m_bucketHeads.size(); }

private:
    static constexpr int kNoEntry = -1;

    int Find(std::string_view text, std::size_t hash);
    void Grow();

    // Entry i: the pooled text, the hash of the text, the next entry of its bucket (or kNoEntry).
    std::vector<std::shared_ptr<const PooledString::Entry>> m_entries;
    std::vector<std::size_t> m_hashes;
    std::vector<int> m_nextInBucket;
    std::vector<int> m_bucketHeads;
    // The entry last found for each value of the hash's low bits. The same few names come back
    // all the time ("pos", "size", a common parent), and this small table stays in the processor's
    // cache where the buckets and chains of a large pool do not.
    std::array<int, 256> m_recentlyFound;
};

// The process-wide pool, created on first use.
StringPool& GetStringPool();

// GetStringPool().GetPooledString(text).
PooledString GetPooledString(std::string_view text);
