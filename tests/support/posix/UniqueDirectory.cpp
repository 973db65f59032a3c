/*
 * mkdtemp replaces the trailing six X's with unique characters and creates the directory; on
 * failure an empty string is returned.
 */
#include "tests/support/UniqueDirectory.h"

#include <cstdlib>
#include <filesystem>

std::string MakeUniqueDirectory(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}
