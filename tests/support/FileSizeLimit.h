// FileSizeLimit: makes every write past a number of bytes fail, while it exists.
//
// On POSIX it lowers the process's file-size limit (RLIMIT_FSIZE), which binds even the
// superuser, and ignores SIGXFSZ so that a write over the limit fails with EFBIG ("File too
// large") instead of ending the process. The previous limit and signal handler come back when it
// is destroyed. Windows has no such limit: there the constructor throws, and the tests that need
// one are left out (tests/windows-skips.txt).
#pragma once

#include <cstdint>
#include <memory>

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    // What the system had before.
    struct Previous;
    std::unique_ptr<Previous> m_previous;
};
