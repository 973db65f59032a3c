/*
 * Converts a time to local calendar fields through the reentrant localtime_r.
 */
#include "platform/steam/admin/LocalTime.h"

namespace steamlocal {

std::tm LocalTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

}  // namespace steamlocal
