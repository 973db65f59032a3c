// Debugger: presence of an attached debugger, breaking into it, and its output channel.
//
// A debugger counts as attached while the process is traced (TracerPid in /proc/self/status). Break
// raises SIGTRAP only when one is attached, so it never ends an untraced process. Output is the
// debugger's message channel: while traced the text goes to standard error, otherwise nowhere. On
// Windows the debugger is the one IsDebuggerPresent reports, Break is DebugBreak, and Output goes
// to OutputDebugStringW (seen by a debugger or a viewer that listens). A Simulation replaces all
// three for tests; simulations nest and each restores the one it replaced.
#pragma once

#include <string>
#include <string_view>

class Debugger {
public:
    static bool IsPresent();

    // Stops in the attached debugger and continues when it resumes; does nothing without one.
    static void Break();

    static void Output(std::string_view text);

    // Stands in for a debugger while it exists: presence is what the test chose, breaks are
    // counted instead of trapping, and output is collected.
    class Simulation {
    public:
        explicit Simulation(bool attached);
        ~Simulation();
        Simulation(const Simulation&) = delete;
        Simulation& operator=(const Simulation&) = delete;

        int GetBreakCount() const { return m_breakCount; }
        const std::string& GetOutput() const { return m_output; }

    private:
        friend class Debugger;

        bool m_attached;
        int m_breakCount = 0;
        std::string m_output;
        Simulation* m_previous;
    };

private:
    static Simulation*& ActiveSimulation();
};
