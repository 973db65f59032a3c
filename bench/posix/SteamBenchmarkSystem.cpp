/*
 * Posix versions: sync() flushes every file system whatever the folder, and the copy runs cp -r
 * through the shell.
 */
#include "bench/SteamBenchmarkSystem.h"

#include <unistd.h>

#include <cstdlib>

void FlushWrittenFiles(const std::string&) {
    sync();
}

bool CopyWithSystemTool(const std::string& from, const std::string& to) {
    return std::system(("cp -r '" + from + "' '" + to + "'").c_str()) == 0;
}
