// NoCaseName: hashing and comparing names without regard to the case of ASCII letters, for
// hash tables keyed by def names (the same letters that ci_string folds).
#pragma once

#include "engine/base/ci_string.h"

#include <cstddef>
#include <string_view>

class NoCaseName {
public:
    struct Hash {
        std::size_t operator()(std::string_view name) const {
            // FNV-1a over the case-folded bytes.
            std::size_t hash = 14695981039346656037ull;
            for (char ch : name) {
                hash = (hash ^ ci_char_traits::Fold(ch)) * 1099511628211ull;
            }
            return hash;
        }
    };

    struct Equal {
        bool operator()(std::string_view a, std::string_view b) const {
            return a.size() == b.size() && ci_char_traits::compare(a.data(), b.data(), a.size()) == 0;
        }
    };
};
