// CommandSystem: runs command text, at once or queued for the next tick.
//
// Command text holds commands separated by ";". Within a command, words are separated by blanks
// (space, tab, newline, carriage return); double quotes make one word of text holding blanks or
// ";" (inside them a backslash escapes the quote, the backslash, n, r and t); "//" and "/*" start
// comments outside quotes. The first word names the command, the rest are its arguments.
// A word that names no bound command is handed to the set command "cvar.Set" as a variable name,
// with the rest of the words after it, so "app_fullScreen 1" sets a console variable.
//
// Command text is outside input (menus, definition files, a console): any text runs without
// harm; mistakes produce the set command's warnings and nothing else. Handlers report their own
// errors; the system never reports a command's success or failure.
//
// There is one CommandSystem, created on first use by GetCommandSystem and living until the
// process ends. Main thread only.
#pragma once

#include "engine/base/ci_string.h"

#include <map>
#include <set>
#include <string>

class Command;

// The command that unknown command words fall back to; bound by CvarSystem::Init.
inline constexpr const char* kSetCvarCommandName = "cvar.Set";

class CommandSystem {
public:
    // Binds command under its name. Binding a second command under a bound name is a programming
    // error (asserted); the new command replaces the old one.
    void RegisterCommand(Command* command);

    // Appends text to the commands run by the next ExecutePendingCommands.
    void QueueCommand(const std::string& text);

    // Runs the queued text; called once per tick. Text queued while it runs waits for the next
    // call, never runs in the same one.
    void ExecutePendingCommands();

    // Runs every command of text now, in order.
    void ExecuteCommands(const std::string& text);

    // Runs one command line (no ";" separation).
    void InternalExecuteCommand(const std::string& line);

    // The command declared under name, bound or not; null when there is none.
    const Command* FindCommand(const ci_string& name) const;

    // Declared commands without a handler, and bound commands by name.
    const std::set<Command*>& GetUnboundCommands() const { return m_unboundCommands; }
    const std::map<ci_string, Command*>& GetBoundCommands() const { return m_boundCommands; }

    // Bookkeeping of Command's constructor, destructor and UnregisterCommand.
    void AddUnboundCommand(Command* command);
    void RemoveUnboundCommand(Command* command);
    void RemoveBoundCommand(Command* command);

private:
    Command* FindBoundCommand(const ci_string& name) const;

    std::set<Command*> m_unboundCommands;
    std::map<ci_string, Command*> m_boundCommands;
    std::string m_pending;
};

CommandSystem& GetCommandSystem();
