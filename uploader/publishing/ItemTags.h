// ItemTags: the comma-separated tags a user types, as the list the platform takes.
//
// "Castle, Medieval,,  PvP " is the three tags "Castle", "Medieval" and "PvP": blanks around a
// tag are dropped and empty tags skipped, so a trailing comma is harmless. The platform takes a
// tag of at most kMaxTagBytes bytes of printable ASCII characters; TagProblem says which tag breaks
// that rule, for the publishing checks.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

constexpr size_t kMaxTagBytes = 255;

std::vector<std::string> ParseTags(const std::string& text);
// The tags joined as the user sees them: "Castle, Medieval".
std::string JoinTags(const std::vector<std::string>& tags);
// What is wrong with the first tag the platform would refuse, or nothing.
std::optional<std::string> TagProblem(const std::vector<std::string>& tags);
