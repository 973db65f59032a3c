/*
 * Reports getpid's process identifier, widened to an unsigned 64-bit value.
 */
#include "platform/os/CurrentProcess.h"

#include <unistd.h>

std::uint64_t CurrentProcess::GetId() {
    return static_cast<std::uint64_t>(getpid());
}
