#include "tests/support/ChildProcess.h"

std::string ChildProcess::WaitForLine(const std::string& prefix) {
    const auto deadline = Clock::now() + kWaitLimit;
    while (Clock::now() < deadline) {
        for (std::size_t end = m_unread.find('\n'); end != std::string::npos; end = m_unread.find('\n')) {
            const std::string line = m_unread.substr(0, end);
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
