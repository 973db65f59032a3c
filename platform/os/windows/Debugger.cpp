#include "platform/os/Debugger.h"

#include "platform/os/windows/WideText.h"

#include <windows.h>

bool Debugger::IsPresent() {
    if (Simulation* simulation = ActiveSimulation()) {
        return simulation->m_attached;
    }
    return IsDebuggerPresent() != FALSE;
}

void Debugger::Break() {
    if (Simulation* simulation = ActiveSimulation()) {
        ++simulation->m_breakCount;
        return;
    }
    if (IsPresent()) {
        DebugBreak();
    }
}

// The system's debugger channel: an attached debugger shows the text, and so does a viewer that
// listens without attaching; with nobody listening it goes nowhere.
void Debugger::Output(std::string_view text) {
    if (Simulation* simulation = ActiveSimulation()) {
        simulation->m_output.append(text);
        return;
    }
    OutputDebugStringW(WideFromUtf8(text).c_str());
}
