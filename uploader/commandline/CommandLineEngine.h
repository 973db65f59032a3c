// CommandLineEngine: what the command line needs of the engine, provided by the program's entry.
//
// Start brings up the online service without any user interface and returns its Workshop, or
// null, with the platform's reason in why, when the platform cannot be reached (nothing is shown;
// the caller reports it). Tick runs one engine tick, in which the platform's answers arrive, and
// then waits for the next one.
#pragma once

#include <string>

class SteamWorkshop;

class CommandLineEngine {
public:
    virtual ~CommandLineEngine() = default;
    virtual SteamWorkshop* Start(std::string& why) = 0;
    virtual void Tick() = 0;
};

// The exit statuses of the command line.
enum CommandLineStatus {
    kStatusDone = 0,
    kStatusBadInput = 2,        // wrong usage or fields the checks refuse; nothing published
    kStatusPlatformFailed = 3,  // the platform refused, failed or did not answer in time
    kStatusPlatformUnreachable = 4,
};

#include <functional>
#include <optional>

// Runs ticks until done holds (true) or the time limit, when there is one, has passed (false).
bool TickUntil(CommandLineEngine& engine, const std::function<bool()>& done, std::optional<double> limitSeconds);
