// MainLoop: the program's one loop, owned by the engine rather than the toolkit.
//
// Each iteration waits for toolkit events until the next engine tick is due and handles what
// came; when nothing did, it runs one engine tick and, when one is due, a toolkit idle pass. So
// an idle window sleeps between ticks instead of keeping a core busy, and while toolkit events
// keep coming no tick runs.
#pragma once

#include <string>
#include <vector>

// Splits the command line into words: blanks separate, double quotes group and are removed.
std::vector<std::string> SplitCommandLine(const std::string& text);

// One iteration: a wait until the next tick is due (no wait before the first tick or when the
// previous idle pass asked for more) that handles the toolkit's messages waiting or arriving, or
// when none came, one tick and the idle pass if one is due. True when a tick ran.
bool RunMainLoopIteration();

// StartUp, the loop until g_quitRequested, then ShutdownEngineSystems.
void RunMainLoop(const std::string& commandLine);
