// PausePoint.cpp: compares the point with BRIX_STEAM_PAUSE_POINT.
#include "platform/steam/faults/PausePoint.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace steamlocal {

void PausePoint(const char* point) {
    const char* requested = std::getenv("BRIX_STEAM_PAUSE_POINT");
    if (requested != nullptr && std::strcmp(requested, point) == 0)
        std::raise(SIGSTOP);
}

}  // namespace steamlocal
