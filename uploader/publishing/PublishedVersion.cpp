/*
 * Reads and writes the "version=<n>" metadata text, accepting only a positive decimal count that
 * fills the rest of the text.
 */
#include "uploader/publishing/PublishedVersion.h"

#include <charconv>
#include <string_view>

namespace {
constexpr std::string_view kVersionKey = "version=";
}  // namespace

std::optional<uint64_t> PublishedVersionOf(const std::string& metadata) {
    const std::string_view text(metadata);
    if (text.substr(0, kVersionKey.size()) != kVersionKey)
        return std::nullopt;
    const std::string_view digits = text.substr(kVersionKey.size());
    uint64_t version = 0;
    // For "version=" the digits are empty and from_chars fails, so front() is never reached.
    // "version=0" and "version=07" fail the leading-zero test, and "version=+3" and "version=3x"
    // fail the other tests.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), version);
    // Digits only, to the end, without a sign or leading zeros, and at least 1.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '0')
        return std::nullopt;
    return version;
}

std::string PublishedVersionMetadata(uint64_t version) {
    return std::string(kVersionKey) + std::to_string(version);
}
