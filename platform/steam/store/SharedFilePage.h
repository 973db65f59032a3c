// SharedFilePage: the first page of a file, mapped into memory and shared with every process that
// maps the same file, so that a write by one is seen at once by all.
//
// The file is created when missing (readable and writable by this user only: mode 0600, or on
// Windows the access list of its private folder) and lengthened to a page when shorter. A link in its place is refused
// rather than followed.
#pragma once

#include <cstddef>
#include <string>

namespace steamlocal {

class SharedFilePage {
public:
    static constexpr std::size_t k_size = 4096;

    // The page, aligned to k_size; nullptr (with `problem` saying why) when it cannot be mapped.
    static void* Map(const std::string& path, std::string& problem);
    static void Unmap(void* page);
};

}  // namespace steamlocal
