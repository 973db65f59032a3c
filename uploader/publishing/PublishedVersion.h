// PublishedVersion: which version of an item a publication made, counted by the uploader itself.
//
// The platform's item details carry no version number, so the uploader keeps the count in the
// item's metadata as "version=<n>": a new item's first update is version 1 and each update adds
// one. The count lives with the item on the platform, so every machine that publishes the item
// counts on from the same number. Metadata that holds no count (an item published before the count
// was kept, or text some other tool keeps there) leaves the version unknown, and the uploader then
// leaves the metadata as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The version the metadata records, or nothing when it records none.
std::optional<uint64_t> PublishedVersionOf(const std::string& metadata);
// The metadata that records `version`.
std::string PublishedVersionMetadata(uint64_t version);
