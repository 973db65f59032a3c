// BareFrameSystem: what the bare frame (BareFrameBenchmark.cpp) sets up per system (posix/,
// windows/), so that it starts and ends as the program's executable does.
#pragma once

// Sets what the program's entry point sets before the toolkit starts.
void PrepareBareFrameEnvironment();

// Makes the system's request to end the program (on Linux SIGTERM or SIGINT) end the toolkit's
// event loop, so that the frame is destroyed and the program ends with status 0.
void EndLoopOnQuitRequest();
