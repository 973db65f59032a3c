/*
 * Gives the shared globals their storage and the values they start with.
 */
#include "engine/globals/EngineGlobals.h"

bool g_quitRequested = false;
// It starts at 1, not 0, so the division by it is defined before start-up sets it.
uint64_t g_countsPerMillisecond = 1;
int g_showCommand = 1;
