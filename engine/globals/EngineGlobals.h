// EngineGlobals: the few process-wide values that the main loop and the systems it drives share.
//
// They are set during start-up (or, for the quit flag, by whatever ends the program) and read
// from the main thread only.
#pragma once

#include <cstdint>

// Set once, never cleared: the only condition that ends the main loop.
extern bool g_quitRequested;
// Performance-counter frequency / 1000; engine milliseconds = counter / this.
extern uint64_t g_countsPerMillisecond;
// How the main window is first shown: 0 keeps it hidden, anything else shows it.
extern int g_showCommand;
