// CommandHandler: what a bound command calls, an object and one of its member functions.
//
// A delegate taking the command's arguments; a default-constructed handler is empty, and only a
// command with a non-empty handler can run. Make one with MakeDelegate, or bind through
// Command::SetHandler<&Class::Method>(object). The handler does not own its object: the owner
// unbinds the command (Command::UnregisterCommand) before it dies.
#pragma once

#include "engine/console/CommandArgs.h"
#include "engine/events/Delegate.h"

using CommandHandler = Delegate<void(const CommandArgs&)>;
