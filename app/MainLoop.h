// MainLoop: the program's one loop, owned by the engine rather than the toolkit.
//
// Each iteration runs one iteration of the toolkit's event loop; when that found nothing
// pending, it runs one engine tick and one toolkit idle pass, then waits for toolkit events
// at most until the next tick is due, so an idle window does not keep a core busy.
#pragma once

#include <string>
#include <vector>

// Splits the command line into words: blanks separate, double quotes group and are removed.
std::vector<std::string> SplitCommandLine(const std::string& text);

// One iteration: the toolkit's pending messages, or else one tick, one idle pass and a wait of at
// most one tick interval for toolkit events. True when a tick ran.
bool RunMainLoopIteration();

// StartUp, the loop until g_quitRequested, then ShutdownEngineSystems.
void RunMainLoop(const std::string& commandLine);
