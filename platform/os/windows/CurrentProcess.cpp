/*
 * Returns the Windows id of the running process, widened to 64 bits.
 */
#include "platform/os/CurrentProcess.h"

#include <windows.h>

std::uint64_t CurrentProcess::GetId() {
    return GetCurrentProcessId();
}
