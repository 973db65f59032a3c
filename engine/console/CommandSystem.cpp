/*
 * Keeps declared commands in an unbound set and bound ones in a map by name, and runs command text
 * by splitting it on ";" with quotes kept, then each line into words, handing the first word to
 * its bound command or to cvar.Set. Queued text collects in a pending string that
 * ExecutePendingCommands swaps out before running it.
 */
#include "engine/console/CommandSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Parser.h"
#include "engine/console/Command.h"
#include "engine/console/CommandArgs.h"

#include <algorithm>
#include <utility>

CommandSystem& GetCommandSystem() {
    // Created by the first command's constructor during static initialisation, so it is
    // destroyed after every static command.
    static CommandSystem system;
    return system;
}

void CommandSystem::RegisterCommand(Command* command) {
    // The command moves from the unbound set to the map; on a duplicate name the old command is
    // overwritten and is then held by neither collection.
    m_unboundCommands.erase(command);
    Command*& bound = m_boundCommands[command->GetName()];
    if (bound != nullptr) {
        ReportAssertion("Can't have two commands with the same name.", __FILE__, __LINE__);
    }
    bound = command;
}

void CommandSystem::QueueCommand(const std::string& text) {
    // The ";" keeps this text apart from text queued before it.
    m_pending += ";";
    m_pending += text;
}

void CommandSystem::ExecutePendingCommands() {
    if (m_pending.empty()) {
        return;
    }
    // Swapping the pending text out before running it means text queued by a handler lands in a
    // fresh string for the next call.
    const std::string commands = std::exchange(m_pending, std::string());
    ExecuteCommands(commands);
}

void CommandSystem::ExecuteCommands(const std::string& text) {
    // Quotes are kept so the second parse, per line, can still group quoted words and resolve
    // their escapes.
    Parser parser(text, "ExecuteCommands", ";", PARSER_KEEP_QUOTES);
    while (parser.GetPosition() < parser.GetTextLength()) {
        InternalExecuteCommand(parser.NextToken());
    }
}

void CommandSystem::InternalExecuteCommand(const std::string& line) {
    Parser parser(line, "InternalExecuteCommand", " \n\r\t", PARSER_PLAIN);
    const std::string word = parser.NextToken();

    CommandArgs args;
    Command* command = FindBoundCommand(ToCiString(word));
    if (command == nullptr) {
        // An unknown word goes to cvar.Set as its first argument: "app_fullScreen 1" gives the
        // arguments "app_fullScreen" and "1".
        command = FindBoundCommand(kSetCvarCommandName);
        ASSERT_OR_RETURN(command);
        args.push_back(word);
    }
    while (parser.GetPosition() < parser.GetTextLength()) {
        args.push_back(parser.NextToken());
    }

    // A copy, so a handler that unbinds or rebinds its own command is not cut off mid-call.
    const CommandHandler handler = command->GetHandler();
    handler(args);
}

Command* CommandSystem::FindBoundCommand(const ci_string& name) const {
    const auto bound = m_boundCommands.find(name);
    return bound != m_boundCommands.end() ? bound->second : nullptr;
}

const Command* CommandSystem::FindCommand(const ci_string& name) const {
    if (const Command* bound = FindBoundCommand(name)) {
        return bound;
    }
    const auto unbound = std::find_if(m_unboundCommands.begin(), m_unboundCommands.end(),
                                      [&name](const Command* command) { return command->GetName() == name; });
    return unbound != m_unboundCommands.end() ? *unbound : nullptr;
}

void CommandSystem::AddUnboundCommand(Command* command) {
    m_unboundCommands.insert(command);
}

void CommandSystem::RemoveUnboundCommand(Command* command) {
    m_unboundCommands.erase(command);
}

void CommandSystem::RemoveBoundCommand(Command* command) {
    // Only this command's own entry: another command bound under the same name stays bound.
    const auto bound = m_boundCommands.find(command->GetName());
    if (bound != m_boundCommands.end() && bound->second == command) {
        m_boundCommands.erase(bound);
    }
}
