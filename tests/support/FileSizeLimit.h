// FileSizeLimit: makes every write past a number of bytes fail, while it exists.
//
// It lowers the process's file-size limit (RLIMIT_FSIZE), which binds even the superuser, and
// ignores SIGXFSZ so that a write over the limit fails with EFBIG ("File too large") instead of
// ending the process. The previous limit and signal handler come back when it is destroyed.
#pragma once

#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};
