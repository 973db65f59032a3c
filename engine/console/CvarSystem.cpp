/*
 * Keeps the registry of console variables: m_cvars lists them in registration order, and m_names
 * maps each case-insensitive name and alias to one variable. Variables call RegisterCvar from
 * their constructors and UnregisterCvar from their destructors. Init binds the set command: its
 * handler looks the name up through FindCvar and passes the value text to SetFromString. Its
 * completion lists names through CompleteCvarNames. The destructor empties the names, aliases and
 * storage of any variable still registered.
 */
#include "engine/console/CvarSystem.h"

#include "engine/base/Log.h"
#include "engine/console/Command.h"
#include "engine/console/CommandSystem.h"
#include "engine/console/CvarBase.h"

#include <algorithm>
#include <utility>

namespace {

// Has no handler and no completion until Init binds them to the system.
Command cvarSetCommand(kSetCvarCommandName, "Sets the value of an Cvar");

// Compares the first prefix.size() characters of text with prefix, so a text shorter than prefix
// compares unequal; for example "App_FullScreen" begins with "app_".
bool BeginsWith(const ci_string& text, const ci_string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

CvarSystem& GetCvarSystem() {
    // Created by the first variable's constructor during static initialisation, so it is
    // destroyed after every static variable.
    static CvarSystem system;
    return system;
}

// Variables still registered here are emptied rather than destroyed: their names, aliases and
// string values release their memory, then both indexes are dropped.
CvarSystem::~CvarSystem() {
    for (CvarBase* cvar : m_cvars) {
        cvar->m_name.clear();
        cvar->m_aliases.clear();
        cvar->ReleaseStorage();
    }
    m_names.clear();
    m_cvars.clear();
}

void CvarSystem::Init() {
    cvarSetCommand.SetHandler<&CvarSystem::OnSetCommand>(this);
    cvarSetCommand.OnAutoComplete.Connect(this, MakeDelegate<&CvarSystem::OnSetCommandAutoComplete>(this));
}

void CvarSystem::RegisterCvar(CvarBase* cvar) {
    // The variable is appended before the name check, so a duplicate name still leaves both
    // variables in m_cvars.
    m_cvars.push_back(cvar);
    // operator[] inserts a null entry for a new name, so a non-null entry means the name is taken;
    // the assertion is reported, yet the later variable still overwrites the entry.
    CvarBase*& entry = m_names[cvar->GetName()];
    if (entry != nullptr) {
        ReportAssertion("Two app vars with the same name.", __FILE__, __LINE__);
    }
    entry = cvar;

    // Aliases are moved out one by one, and only those AddAlias accepts are kept; for example
    // "a|b" with "b" already taken by another variable leaves m_aliases as ["a"].
    std::vector<std::string> accepted;
    for (std::string& alias : cvar->m_aliases) {
        if (AddAlias(alias, cvar)) {
            accepted.push_back(std::move(alias));
        }
    }
    cvar->m_aliases = std::move(accepted);
}

void CvarSystem::UnregisterCvar(CvarBase* cvar) {
    // A variable not in m_cvars is skipped, and the erase below then finds nothing, so a second
    // unregister changes nothing.
    const auto registered = std::find(m_cvars.begin(), m_cvars.end(), cvar);
    if (registered != m_cvars.end()) {
        m_cvars.erase(registered);
    }

    // Every entry that leads to this variable (its name, its aliases and any alias added later),
    // and only those: a name another variable took over stays with that variable.
    std::erase_if(m_names, [cvar](const auto& entry) { return entry.second == cvar; });
}

CvarBase* CvarSystem::FindCvar(std::string_view name) const {
    // The lookup key is made case-insensitive, so "SYS_DEBUG" finds sys_debug.
    const auto entry = m_names.find(ToCiString(name));
    return entry != m_names.end() ? entry->second : nullptr;
}

bool CvarSystem::AddAlias(std::string_view alias, CvarBase* cvar) {
    // Uses the same insert-then-test as RegisterCvar. An alias already leading to cvar itself is
    // accepted again. On rejection the entry keeps pointing at the other variable.
    CvarBase*& entry = m_names[ToCiString(alias)];
    if (entry == nullptr || entry == cvar) {
        entry = cvar;
        return true;
    }
    LogWarningLine("Trying to add Cvar alias '%s' for '%s' when alias by that name already exists for '%s'.",
                   std::string(alias), ToStdString(cvar->GetName()), ToStdString(entry->GetName()));
    return false;
}

void CvarSystem::CompleteCvarNames(const ci_string& prefix, std::vector<std::string>& out) const {
    // Names that begin with prefix are contiguous in the map and start at its lower bound.
    for (auto entry = m_names.lower_bound(prefix); entry != m_names.end(); ++entry) {
        if (entry->second->GetFlags() & CVAR_HIDDEN) {
            continue;
        }
        if (!BeginsWith(entry->first, prefix)) {
            break;
        }
        out.push_back(ToStdString(entry->first));
    }
}

void CvarSystem::OnSetCommand(const CommandArgs& args) {
    // Anything other than exactly a name and a value is rejected with the usage line.
    if (args.size() != 2) {
        LogWarningLine("Invalid args to setCvar command.\n    setCvar <cvar-name> <cvar-value>");
        return;
    }
    CvarBase* cvar = FindCvar(args[0]);
    // A hidden variable gets the same message as a missing one, so the command cannot tell them
    // apart.
    if (cvar == nullptr || (cvar->GetFlags() & CVAR_HIDDEN)) {
        LogWarningLine("Could not find Cvar named '%s'.", args[0]);
        return;
    }
    cvar->SetFromString(args[1]);
}

void CvarSystem::OnSetCommandAutoComplete(const CommandArgs&, const ci_string& partial, std::vector<std::string>& out) {
    // The arguments already typed play no part; only the partial word is completed.
    CompleteCvarNames(partial, out);
}
