/*
 * Sends stdout to stderr while an OutputDiversion lives and restores it when the object is
 * destroyed. A duplicate of the original stdout is kept so WriteToOriginalOutput can still reach
 * it. Each step flushes stdio first, so buffered text lands where it was written.
 */
#include "platform/os/StandardStreams.h"

#include <unistd.h>
#include <cstdio>

bool StandardStreams::IsErrorATerminal() {
    return isatty(STDERR_FILENO) != 0;
}

StandardStreams::OutputDiversion::OutputDiversion() {
    std::fflush(stdout);
    m_originalOutput = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
}

StandardStreams::OutputDiversion::~OutputDiversion() {
    std::fflush(stdout);
    if (m_originalOutput >= 0) {
        dup2(m_originalOutput, STDOUT_FILENO);
        close(m_originalOutput);
    }
}

bool StandardStreams::OutputDiversion::WriteToOriginalOutput(std::string_view text) {
    std::fflush(stdout);
    // A write may take only part of the text, so the loop resumes where it stopped; a zero or
    // failed write returns false.
    for (size_t written = 0; written < text.size();) {
        const ssize_t count =
            m_originalOutput >= 0 ? write(m_originalOutput, text.data() + written, text.size() - written) : -1;
        if (count <= 0)
            return false;
        written += static_cast<size_t>(count);
    }
    return true;
}
