// CrashPoint.h: ends the process abruptly at a named point, to prove the store survives crashes.
//
// When the environment variable BRIX_STEAM_CRASH_POINT names `point`, the process ends at once
// (_Exit with status 70, nothing flushed or cleaned up). Points: "submission-started" (an update
// with content or a preview taken, nothing read yet), "submission-copied" (content and preview
// copied, not yet moved into the item) and "submission-moved" (moved, version not yet recorded).
#pragma once

namespace steamlocal {

void CrashPoint(const char* point);

}
