#include "engine/defs/PooledString.h"

#include "engine/base/ci_string.h"

const std::string& PooledString::EmptyText() {
    // Function-local, so that names compared during static initialisation see it constructed.
    static const std::string emptyText;
    return emptyText;
}

bool PooledString::EqualsNoCase(std::string_view text) const {
    const std::string& own = Str();
    return own.size() == text.size() && ci_char_traits::compare(own.data(), text.data(), own.size()) == 0;
}
