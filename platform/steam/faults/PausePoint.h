// PausePoint.h: stops the process at a named point, so a test can act while it waits there.
//
// When the environment variable BRIX_STEAM_PAUSE_POINT names `point`, the process stops itself
// (SIGSTOP) and goes on when it is sent SIGCONT; its parent sees the stop with waitpid(WUNTRACED).
// The points are those of CrashPoint.h.
#pragma once

namespace steamlocal {

void PausePoint(const char* point);

}
