/*
 * Starts two dbus-daemon children in turn and stops at the first that prints no address, with the
 * reason in m_problem. The session bus's printed address is exported before the accessibility bus
 * starts. The accessibility bus gets a fixed socket path in the scratch folder, so its own printed
 * address is read only as a sign that it is up.
 */
#include "tests/support/AccessibilityBus.h"

#include "platform/os/EnvironmentVariable.h"

namespace {
constexpr const char* kDaemon = "/usr/bin/dbus-daemon";
constexpr const char* kAccessibilityConfiguration = "/usr/share/defaults/at-spi2/accessibility.conf";
}  // namespace

bool AccessibilityBus::Start() {
    std::string session;
    if (!StartDaemon(m_sessionBus, {"--session"}, session)) {
        m_problem = std::string("no session bus: ") + kDaemon + " --session printed no address";
        return false;
    }
    EnvironmentVariable::Set("DBUS_SESSION_BUS_ADDRESS", session);
    // Set before the bus starts: the registry it starts must find this bus, not ask the session
    // bus for one (which would start the desktop's own launcher and a second bus).
    const std::string accessibility = "unix:path=" + m_directory.Path("accessibility-bus");
    EnvironmentVariable::Set("AT_SPI_BUS_ADDRESS", accessibility);
    EnvironmentVariable::Unset("NO_AT_BRIDGE");
    EnvironmentVariable::Unset("GTK_A11Y");
    std::string printed;
    if (!StartDaemon(m_accessibilityBus,
                     {std::string("--config-file=") + kAccessibilityConfiguration, "--address=" + accessibility},
                     printed)) {
        m_problem = std::string("no accessibility bus: ") + kDaemon + " with " + kAccessibilityConfiguration +
                    " printed no address (is at-spi2-core installed?)";
        return false;
    }
    return true;
}

bool AccessibilityBus::StartDaemon(std::unique_ptr<ChildProcess>& daemon, const std::vector<std::string>& arguments,
                                   std::string& address) {
    // --nofork keeps the bus in the child itself, so ending the ChildProcess ends the bus;
    // --print-address=1 writes the address to descriptor 1, the pipe WaitForLine reads.
    std::vector<std::string> command = {kDaemon, "--nofork", "--print-address=1"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // Nothing in this process has to run while it waits for the address, hence the empty function.
    daemon = std::make_unique<ChildProcess>(command, ChildProcess::Variables{}, [] {});
    // WaitForLine drops the prefix, so it is put back: a line "unix:path=/tmp/b,guid=…" gives rest
    // "path=/tmp/b,guid=…" and address "unix:path=/tmp/b,guid=…". An empty rest (no line in time,
    // or the daemon ended) counts as failure.
    const std::string rest = daemon->WaitForLine("unix:");
    address = "unix:" + rest;
    return !rest.empty();
}
