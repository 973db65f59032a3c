// Wildcards: matching names against patterns in which "*" stands for any run of characters.
#pragma once

#include <string>
#include <vector>

// Case-sensitive; "*" matches any run of characters, the empty run included; every other pattern
// character matches itself. An empty search string or an empty pattern never matches. Time grows
// with the product of the two lengths at most, whatever the number of "*". Null arguments are a
// programming error (ASSERT) and give false.
bool WildcardMatch(const char* search, const char* pattern);

// True when the list is empty or when the name matches at least one of the patterns.
bool MatchesAnyWildcard(const std::string& name, const std::vector<std::string>& patterns);
