#include "platform/os/StandardStreams.h"

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdio>

bool StandardStreams::IsErrorATerminal() {
    // _isatty also holds for the NUL device; only a console takes a redrawn line.
    DWORD mode = 0;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stderr)));
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

StandardStreams::OutputDiversion::OutputDiversion() {
    std::fflush(stdout);
    // The streams' own descriptors: a window program that took its streams from a console may
    // hold them elsewhere than 1 and 2.
    m_originalOutput = _dup(_fileno(stdout));
    _dup2(_fileno(stderr), _fileno(stdout));
}

StandardStreams::OutputDiversion::~OutputDiversion() {
    std::fflush(stdout);
    if (m_originalOutput >= 0) {
        _dup2(m_originalOutput, _fileno(stdout));
        _close(m_originalOutput);
    }
}

bool StandardStreams::OutputDiversion::WriteToOriginalOutput(std::string_view text) {
    std::fflush(stdout);
    for (size_t written = 0; written < text.size();) {
        const unsigned chunk = static_cast<unsigned>(std::min<size_t>(text.size() - written, INT_MAX));
        const int count = m_originalOutput >= 0 ? _write(m_originalOutput, text.data() + written, chunk) : -1;
        if (count <= 0)
            return false;
        written += static_cast<size_t>(count);
    }
    return true;
}
