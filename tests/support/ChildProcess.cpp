#include "tests/support/ChildProcess.h"

std::string ChildProcess::WaitForLine(const std::string& prefix) {
    const auto deadline = Clock::now() + kWaitLimit;
    while (Clock::now() < deadline) {
        for (std::size_t end = m_unread.find('\n'); end != std::string::npos; end = m_unread.find('\n')) {
            // A Windows child writes its standard output in text mode, which ends each line
            // with "\r\n".
            const std::size_t length = end > 0 && m_unread[end - 1] == '\r' ? end - 1 : end;
            const std::string line = m_unread.substr(0, length);
            m_unread.erase(0, end + 1);
            if (line.rfind(prefix, 0) == 0) {
                return line.substr(prefix.size());
            }
        }
        m_whileWaiting();
        if (!ReadMore()) {
            return std::string();
        }
    }
    return std::string();
}
