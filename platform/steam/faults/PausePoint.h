// PausePoint.h: stops the process at a named point, so a test can act while it waits there.
//
// When the environment variable BRIX_STEAM_PAUSE_POINT names `point`, the process stops itself
// (SIGSTOP) and goes on when it is sent SIGCONT; its parent sees the stop with waitpid(WUNTRACED).
// Windows has no such signal: there the process makes the events k_pausedEvent and k_resumeEvent
// (the process id in decimal after their prefix), sets the first and waits until another process
// sets the second. The points are those of CrashPoint.h.
#pragma once

namespace steamlocal {

inline constexpr const wchar_t* k_pausedEvent = L"Local\\BrixSteamPaused-";
inline constexpr const wchar_t* k_resumeEvent = L"Local\\BrixSteamResume-";

void PausePoint(const char* point);

}  // namespace steamlocal
