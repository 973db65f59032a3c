// ProcessIdentity.cpp: the start time is the creation time GetProcessTimes gives, in 100 ns units.
#include "platform/steam/store/ProcessIdentity.h"

#include <windows.h>

namespace steamlocal {

namespace {

// -1 for a process that has ended (a handle may keep its id and times after it ended).
std::int64_t CreationTimeOf(HANDLE process) {
    FILETIME created{};
    FILETIME exited{};
    FILETIME kernel{};
    FILETIME user{};
    DWORD status = 0;
    if (!GetExitCodeProcess(process, &status) || status != STILL_ACTIVE ||
        !GetProcessTimes(process, &created, &exited, &kernel, &user))
        return -1;
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(created.dwHighDateTime) << 32) |
                                     created.dwLowDateTime);
}

}  // namespace

ProcessIdentity ProcessIdentity::Current() {
    const std::int64_t pid = GetCurrentProcessId();
    return ProcessIdentity(pid, StartTimeOf(pid));
}

bool ProcessIdentity::IsRunning() const {
    return m_pid > 0 && StartTimeOf(m_pid) == m_startTime && m_startTime != -1;
}

// A process that cannot be opened is taken for ended: the limited query right is granted on every
// process of this user, elevated ones too, so a refusal means another user's process holds the id.
std::int64_t ProcessIdentity::StartTimeOf(std::int64_t pid) {
    if (pid > MAXDWORD)
        return -1;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (process == nullptr)
        return -1;
    const std::int64_t created = CreationTimeOf(process);
    CloseHandle(process);
    return created;
}

}  // namespace steamlocal
