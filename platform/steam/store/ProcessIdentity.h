// ProcessIdentity.h: names a running process so that others can tell whether it still runs.
//
// A process id alone may be reused after the process ended; together with the process's start
// time (from /proc, or on Windows its creation time) it names one process for good.
#pragma once

#include <cstdint>

namespace steamlocal {

class ProcessIdentity {
public:
    static ProcessIdentity Current();
    ProcessIdentity(std::int64_t pid, std::int64_t startTime) : m_pid(pid), m_startTime(startTime) {}

    std::int64_t Pid() const { return m_pid; }
    std::int64_t StartTime() const { return m_startTime; }
    bool IsRunning() const;

private:
    static std::int64_t StartTimeOf(std::int64_t pid);

    std::int64_t m_pid;
    std::int64_t m_startTime;
};

}  // namespace steamlocal
