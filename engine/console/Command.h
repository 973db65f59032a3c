// Command: a named action that command text can run.
//
// Commands are static objects: each is declared once, at namespace scope, with its name and
// description, and enters the CommandSystem as declared but unbound. The subsystem that
// implements it binds a handler at start-up with SetHandler; only bound commands run, and a
// command word naming an unbound command falls back to the set command like any unknown word.
// Names are case-insensitive. Declaring is safe during static initialisation in any order,
// because the CommandSystem is created on first use. A command takes itself out of the system
// when it is destroyed. Commands cannot be copied.
#pragma once

#include "engine/base/ci_string.h"
#include "engine/console/CommandArgs.h"
#include "engine/console/CommandHandler.h"
#include "engine/events/Event.h"

#include <string>
#include <vector>

class Command {
public:
    Command(const char* name, const char* description);
    ~Command();
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    // Unbinds the current handler, stores the new one and binds the command when it is not empty.
    // An empty handler leaves the command declared but unbound.
    void SetHandler(const CommandHandler& handler);

    // Binds Method of object: command.SetHandler<&Console::OnClear>(this).
    template <auto Method>
    void SetHandler(typename detail::DelegateTraits<decltype(Method)>::Class* object) {
        SetHandler(MakeDelegate<Method>(object));
    }

    // Takes a bound command out of the bound commands (back to declared) and clears the handler.
    void UnregisterCommand();

    const ci_string& GetName() const { return m_name; }
    const std::string& GetDescription() const { return m_description; }
    const CommandHandler& GetHandler() const { return m_handler; }
    bool IsBound() const { return static_cast<bool>(m_handler); }

    // Raised by a console front end with the arguments typed so far, the partial word and a list
    // that listeners append their completions to.
    Event<void(const CommandArgs&, const ci_string&, std::vector<std::string>&)> OnAutoComplete;

private:
    ci_string m_name;
    std::string m_description;
    CommandHandler m_handler;
};
