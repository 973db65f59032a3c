// StandInLog.h: how the Steam client stand-in reports problems and notable events.
//
// One line on standard error, prefixed "[steam] ". The stand-in has no engine dependency, so it
// does not use the engine's log; the lines show up beside it in the program's console.
#pragma once

#include <string>

namespace steamlocal {

void ReportLine(const std::string& text);

}
