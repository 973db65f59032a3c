// CrashPoint.cpp: compares the point with BRIX_STEAM_CRASH_POINT.
#include "platform/steam/faults/CrashPoint.h"

#include <cstdlib>
#include <cstring>

namespace steamlocal {

void CrashPoint(const char* point) {
    const char* requested = std::getenv("BRIX_STEAM_CRASH_POINT");
    if (requested != nullptr && std::strcmp(requested, point) == 0)
        std::_Exit(70);
}

}  // namespace steamlocal
