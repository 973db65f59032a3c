#include "bench/BareFrameSystem.h"

// The entry point sets nothing for the toolkit on this system.
void PrepareBareFrameEnvironment() {}

// Here a program is asked to end by closing its windows (taskkill without /f sends WM_CLOSE), and
// the toolkit already ends its loop when its last frame closes.
void EndLoopOnQuitRequest() {}
