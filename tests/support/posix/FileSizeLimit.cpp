/*
 * Lowers this process's soft file-size limit and ignores SIGXFSZ, so a write that goes past the
 * limit fails instead of killing the process. The destructor restores both the old limit and the
 * old handler.
 */
#include "tests/support/FileSizeLimit.h"

#include <sys/resource.h>

#include <csignal>

struct FileSizeLimit::Previous {
    rlimit limit{};
    void (*handler)(int) = nullptr;
};

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) : m_previous(std::make_unique<Previous>()) {
    getrlimit(RLIMIT_FSIZE, &m_previous->limit);
    rlimit small = m_previous->limit;
    small.rlim_cur = bytes;
    m_previous->handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_previous->limit);
    std::signal(SIGXFSZ, m_previous->handler);
}
