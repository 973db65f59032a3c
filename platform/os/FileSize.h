// FileSize: the size in bytes of the file at a path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class FileSize {
public:
    // Opens the file for reading and reports its size; nothing when it cannot be opened.
    static std::optional<uint64_t> Of(const std::string& path);
};
