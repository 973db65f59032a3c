// FileStart.h: the first bytes of a regular file, read without waiting on anything that is not one
// (a FIFO would block the open until a writer came).
#pragma once

#include <cstddef>
#include <string>

namespace steamlocal {

class FileStart {
public:
    enum class Outcome { Read, Missing, NotRegular };

    // Up to `limit` bytes of the file at `path` into `bytes`; Missing when it cannot be opened.
    static Outcome Read(const char* path, std::size_t limit, std::string& bytes);
};

}  // namespace steamlocal
