// StopUntilResumed: a second process holds still where a test wants it, until the test lets it go
// on (ChildProcess::WaitUntilStopped and ChildProcess::Resume).
//
// POSIX stops the process with SIGSTOP, which SIGCONT ends. Windows has no such signal: there the
// process goes through the named events of platform/steam/faults/PausePoint.h, as a pause point of
// the Steam stand-in does.
#pragma once

void StopUntilResumed();
