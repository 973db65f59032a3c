// CurrentProcess: what identifies the running process on this machine.
#pragma once

#include <cstdint>

class CurrentProcess {
public:
    // The process id; unique among the running processes, reused by the system after the
    // process ends.
    static std::uint64_t GetId();
};
