/*
 * Converts a time to local calendar fields through localtime_s, destination first.
 */
#include "platform/steam/admin/LocalTime.h"

namespace steamlocal {

std::tm LocalTime(std::time_t time) {
    std::tm local{};
    localtime_s(&local, &time);
    return local;
}

}  // namespace steamlocal
