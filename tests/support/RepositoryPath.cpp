/*
 * The root is TESSEL_SOURCE_DIR made absolute, or the working directory when that is unset or
 * empty.
 */
#include "tests/support/RepositoryPath.h"

#include <cstdlib>
#include <filesystem>

std::string RepositoryPath(const std::string& relative) {
    const char* configured = std::getenv("TESSEL_SOURCE_DIR");
    const std::filesystem::path root = configured != nullptr && *configured != '\0'
                                           ? std::filesystem::absolute(configured)
                                           : std::filesystem::current_path();
    // root / "" would end in a separator, so "" returns the root unchanged.
    return (relative.empty() ? root : root / relative).string();
}
