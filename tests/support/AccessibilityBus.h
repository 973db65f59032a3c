// AccessibilityBus: a private D-Bus session bus and accessibility (AT-SPI) bus for one test.
//
// A window test that reads its window as a screen reader does needs both buses, and must not
// reach the ones of the desktop it runs on, nor leave any behind. Start runs a session bus, then
// the accessibility bus with the configuration the accessibility package ships, listening in a
// folder of its own; it points this process at them (DBUS_SESSION_BUS_ADDRESS and
// AT_SPI_BUS_ADDRESS) and removes NO_AT_BRIDGE and GTK_A11Y, which would keep the toolkit off the
// bus. The accessibility bus starts its registry on demand, which finds the bus through the same
// variable. The toolkit reads the variables when it starts, so Start must run before it;
// children started afterwards inherit them. Both buses end with the object, and what they
// started ends when its bus goes.
#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchDirectory.h"

#include <memory>
#include <string>
#include <vector>

class AccessibilityBus {
public:
    // False, with the reason in GetProblem, when a bus did not start.
    bool Start();
    const std::string& GetProblem() const { return m_problem; }

private:
    // Starts a bus daemon with these arguments; true once it printed its address.
    static bool StartDaemon(std::unique_ptr<ChildProcess>& daemon, const std::vector<std::string>& arguments,
                            std::string& address);

    // Declared first, so it is removed after both buses ended.
    ScratchDirectory m_directory;
    std::unique_ptr<ChildProcess> m_sessionBus;
    std::unique_ptr<ChildProcess> m_accessibilityBus;
    std::string m_problem;
};
