// fuzz_wildcard: compares WildcardMatch with a plain dynamic-programming matcher on arbitrary
// search strings and patterns (the input split at its first NUL byte). Long runs of "*" must not
// slow the matcher down; libFuzzer's time-out catches one that does.
#include "engine/base/Wildcards.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
// matches[i][j]: the first i characters of search match the first j of pattern.
bool ReferenceMatch(const std::string& search, const std::string& pattern) {
    if (search.empty() || pattern.empty()) {
        return false;
    }
    std::vector<std::vector<bool>> matches(search.size() + 1, std::vector<bool>(pattern.size() + 1, false));
    matches[0][0] = true;
    for (size_t j = 1; j <= pattern.size(); ++j) {
        matches[0][j] = matches[0][j - 1] && pattern[j - 1] == '*';
    }
    for (size_t i = 1; i <= search.size(); ++i) {
        for (size_t j = 1; j <= pattern.size(); ++j) {
            matches[i][j] = pattern[j - 1] == '*' ? matches[i - 1][j] || matches[i][j - 1]
                                                  : matches[i - 1][j - 1] && pattern[j - 1] == search[i - 1];
        }
    }
    return matches[search.size()][pattern.size()];
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string search = input.substr(0, split);
    const std::string pattern = split == std::string::npos ? "*" : input.substr(split + 1).c_str();
    if (WildcardMatch(search.c_str(), pattern.c_str()) != ReferenceMatch(search, pattern)) {
        std::abort();
    }
    return 0;
}
