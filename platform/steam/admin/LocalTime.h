// LocalTime.h: a moment as the clock on this machine's wall shows it (thread-safe, unlike
// std::localtime, whose answer is shared by every thread).
#pragma once

#include <ctime>

namespace steamlocal {

std::tm LocalTime(std::time_t time);

}  // namespace steamlocal
