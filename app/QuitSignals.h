// QuitSignals: the requests that ask a desktop program to quit: SIGTERM and SIGINT, or on Windows
// the console's Ctrl+C, Ctrl+Break and close.
//
// They end the main loop the way the toolkit loop's own exit request does: the engine loop is
// asked to exit, the events still queued are flushed and no further tick runs. The uploader's
// window is not closed, so its data file is not written. The toolkit runs the handler from its
// loop, never inside the signal itself. While a modal message box shows, its own loop runs
// instead and would keep the program alive, so there the signal ends the program at once.
#pragma once

// Call after the toolkit's entry, before the main loop.
void InstallQuitSignals();
