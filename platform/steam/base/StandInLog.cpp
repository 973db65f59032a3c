// StandInLog.cpp: one line on standard error per report.
#include "platform/steam/base/StandInLog.h"

#include <cstdio>

namespace steamlocal {

void ReportLine(const std::string& text) {
    std::fprintf(stderr, "[steam] %s\n", text.c_str());
    std::fflush(stderr);
}

}  // namespace steamlocal
