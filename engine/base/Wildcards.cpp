#include "engine/base/Wildcards.h"

#include "engine/base/Log.h"

bool WildcardMatch(const char* search, const char* pattern) {
    ASSERT_OR_RETURN(search && pattern, false);
    if (!*search || !*pattern) {
        return false;
    }
    // Greedy matching that remembers only the last "*": when a later literal part fails, that "*"
    // takes one more character and matching resumes after it. Earlier stars never need to grow,
    // since the last one can absorb whatever they would have, so no choice is revisited twice.
    const char* lastStar = nullptr;
    const char* resumeSearch = nullptr;
    while (*search) {
        if (*pattern == '*') {
            lastStar = pattern++;
            resumeSearch = search;
        } else if (*pattern == *search) {
            ++pattern;
            ++search;
        } else if (lastStar) {
            pattern = lastStar + 1;
            search = ++resumeSearch;
        } else {
            return false;
        }
    }
    while (*pattern == '*') {
        ++pattern;
    }
    return *pattern == '\0';
}

bool MatchesAnyWildcard(const std::string& name, const std::vector<std::string>& patterns) {
    if (patterns.empty()) {
        return true;
    }
    for (const std::string& pattern : patterns) {
        if (WildcardMatch(name.c_str(), pattern.c_str())) {
            return true;
        }
    }
    return false;
}
