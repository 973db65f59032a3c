// The stand-in for a debugger that tests use; the same on every system.
#include "platform/os/Debugger.h"

Debugger::Simulation*& Debugger::ActiveSimulation() {
    static Simulation* active = nullptr;
    return active;
}

Debugger::Simulation::Simulation(bool attached) : m_attached(attached), m_previous(ActiveSimulation()) {
    ActiveSimulation() = this;
}

Debugger::Simulation::~Simulation() {
    ActiveSimulation() = m_previous;
}
