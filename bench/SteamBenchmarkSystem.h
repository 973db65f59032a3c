// SteamBenchmarkSystem: what the Steam benchmark (SteamBenchmark.cpp) asks of the system, per
// system (posix/, windows/): the yardstick copy and the flush before each timed part.
#pragma once

#include <string>

// Writes what the system still holds of written files out to the disk, so that one timed part
// does not pay for the writes of the one before. Windows flushes a whole volume only for an
// administrator; for anyone else the call does nothing there.
void FlushWrittenFiles(const std::string& folder);

// Copies the folder `from`, with everything in it, to the new folder `to` with the system's own
// tool (`cp -r`; on Windows `xcopy /e`); false when the copy failed.
bool CopyWithSystemTool(const std::string& from, const std::string& to);
