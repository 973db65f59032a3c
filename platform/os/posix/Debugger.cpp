/*
 * Detects a tracer through /proc/self/status and reaches it by raising SIGTRAP or writing to
 * standard error. While a Simulation is active, every call reports to it or records into it
 * instead.
 */
#include "platform/os/Debugger.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

bool Debugger::IsPresent() {
    if (Simulation* simulation = ActiveSimulation()) {
        return simulation->m_attached;
    }
    std::ifstream status("/proc/self/status");
    const std::string_view key = "TracerPid:";
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, key.size(), key) == 0) {
            // A line such as "TracerPid: 0" means no tracer. Any other process number means one is
            // attached.
            return std::strtol(line.c_str() + key.size(), nullptr, 10) != 0;
        }
    }
    return false;
}

void Debugger::Break() {
    if (Simulation* simulation = ActiveSimulation()) {
        ++simulation->m_breakCount;
        return;
    }
    if (IsPresent()) {
        std::raise(SIGTRAP);
    }
}

void Debugger::Output(std::string_view text) {
    if (Simulation* simulation = ActiveSimulation()) {
        simulation->m_output.append(text);
        return;
    }
    if (IsPresent()) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
    }
}
