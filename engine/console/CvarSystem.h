// CvarSystem: the registry of console variables by name and alias, and the set command.
//
// Every Cvar registers itself here when constructed and unregisters when destroyed; names and
// aliases are case-insensitive and map to one variable each. Init binds the command "cvar.Set"
// (arguments: a variable name or alias and a value text), to which every unknown command word
// falls back, and answers that command's completion requests with variable names.
// Hidden variables (CVAR_HIDDEN) exist for their owners only: the set command and completion
// treat them as absent.
//
// There is one CvarSystem, created on first use by GetCvarSystem (normally by the first
// variable's constructor during static initialisation) and living until the process ends.
// Main thread only.
#pragma once

#include "engine/base/ci_string.h"
#include "engine/console/CommandArgs.h"
#include "engine/events/EventReceiver.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class CvarBase;

class CvarSystem : public EventReceiver {
public:
    CvarSystem() = default;
    ~CvarSystem() override;

    // Binds "cvar.Set" to the set handler and this system's completion to its OnAutoComplete.
    // Called once at start-up.
    void Init();

    // Called by CvarBase's constructor and destructor only. A name already taken is a
    // programming error (asserted): the later variable takes the name over.
    void RegisterCvar(CvarBase* cvar);
    void UnregisterCvar(CvarBase* cvar);

    // The variable with this name or alias (any letter case), hidden ones included; null if none.
    CvarBase* FindCvar(std::string_view name) const;

    // Makes alias a name of cvar. False, with a warning, when another variable has that name.
    bool AddAlias(std::string_view alias, CvarBase* cvar);

    // Appends to out every name and alias of a non-hidden variable that begins with prefix (any
    // letter case; an empty prefix matches all), in case-insensitive order.
    void CompleteCvarNames(const ci_string& prefix, std::vector<std::string>& out) const;

    // Every registered variable, in registration order.
    const std::vector<CvarBase*>& GetAllCvars() const { return m_cvars; }

private:
    void OnSetCommand(const CommandArgs& args);
    void OnSetCommandAutoComplete(const CommandArgs& args, const ci_string& partial, std::vector<std::string>& out);

    std::vector<CvarBase*> m_cvars;
    std::map<ci_string, CvarBase*> m_names;
};

CvarSystem& GetCvarSystem();
