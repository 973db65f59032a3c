/*
 * A Command enters the CommandSystem's unbound set when constructed, moves to the bound map when
 * given a handler, and is taken out of both when destroyed.
 */
#include "engine/console/Command.h"

#include "engine/console/CommandSystem.h"

Command::Command(const char* name, const char* description) : m_name(name), m_description(description) {
    GetCommandSystem().AddUnboundCommand(this);
}

Command::~Command() {
    CommandSystem& system = GetCommandSystem();
    system.RemoveUnboundCommand(this);
    system.RemoveBoundCommand(this);
}

void Command::SetHandler(const CommandHandler& handler) {
    // Any old binding goes back to the unbound set first, which RegisterCommand then leaves again.
    UnregisterCommand();
    m_handler = handler;
    if (m_handler) {
        GetCommandSystem().RegisterCommand(this);
    }
}

void Command::UnregisterCommand() {
    if (m_handler) {
        CommandSystem& system = GetCommandSystem();
        system.RemoveBoundCommand(this);
        system.AddUnboundCommand(this);
    }
    m_handler = CommandHandler();
}
