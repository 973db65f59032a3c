#include "tests/support/ThisProcess.h"

#include <csignal>
#include <filesystem>

std::string ThisProcess::ExecutablePath() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

void ThisProcess::EndAsACrashWould() {
    std::raise(SIGKILL);
    // SIGKILL cannot be caught or blocked: the process never comes back from raise.
    __builtin_unreachable();
}

int ThisProcess::CrashStatus() {
    return 128 + SIGKILL;
}
