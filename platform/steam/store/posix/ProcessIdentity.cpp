// ProcessIdentity.cpp: the start time is field 22 of /proc/<pid>/stat.
#include "platform/steam/store/ProcessIdentity.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace steamlocal {

ProcessIdentity ProcessIdentity::Current() {
    const std::int64_t pid = getpid();
    return ProcessIdentity(pid, StartTimeOf(pid));
}

bool ProcessIdentity::IsRunning() const {
    return m_pid > 0 && StartTimeOf(m_pid) == m_startTime && m_startTime != -1;
}

std::int64_t ProcessIdentity::StartTimeOf(std::int64_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr)
        return -1;
    char buffer[1024];
    const std::size_t length = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    buffer[length] = '\0';
    // The command name (field 2) may hold blanks and parentheses; fields resume after the last ')'.
    const char* cursor = std::strrchr(buffer, ')');
    if (cursor == nullptr)
        return -1;
    ++cursor;  // the blank before field 3
    for (int field = 3; field < 22 && cursor != nullptr; ++field)
        cursor = std::strchr(cursor + 1, ' ');
    if (cursor == nullptr)
        return -1;
    // A zombie (field 3 "Z") has ended: its slot only waits for its parent.
    const char* state = std::strrchr(buffer, ')') + 2;
    if (*state == 'Z' || *state == 'X')
        return -1;
    return std::strtoll(cursor + 1, nullptr, 10);
}

}  // namespace steamlocal
