/*
 * Throws in the constructor because Windows cannot limit the size of files a process writes.
 */
#include "tests/support/FileSizeLimit.h"

#include <stdexcept>

struct FileSizeLimit::Previous {};

FileSizeLimit::FileSizeLimit(std::uint64_t) {
    throw std::runtime_error("Windows has no per-process file-size limit to make a write fail part-way");
}

FileSizeLimit::~FileSizeLimit() = default;
