// CvarBase: the typed-value-independent part of a console variable.
//
// A console variable is a static object that registers itself with the CvarSystem by its name
// and alias names when it is constructed, and unregisters when it is destroyed; registration is
// safe during static initialisation in any order because the CvarSystem is created on first use.
// Names are case-insensitive. Text reaches a variable through SetFromString (the set command);
// a change made that way raises OnChanged, while the owning code's direct writes to the value
// raise nothing. Variables are never deleted through a CvarBase pointer (hence no virtual
// destructor). Declare one through Cvar<T>.
#pragma once

#include "engine/base/ci_string.h"
#include "engine/events/Event.h"

#include <string>
#include <vector>

enum CvarFlags {
    CVAR_DISPLAY_SETTING = 1,  // a display-mode setting; marks the variable, nothing tests it
    CVAR_HIDDEN = 2,           // left out of name completion, unknown to the set command
};

class CvarBase {
public:
    CvarBase(const CvarBase&) = delete;
    CvarBase& operator=(const CvarBase&) = delete;

    // Reads the value from text; text that does not parse leaves the value as it was (see Cvar).
    // Raises OnChanged when the value changed.
    virtual void SetFromString(const std::string& text) = 0;
    virtual std::string ToString() const = 0;
    // Whether the value differs from the default.
    virtual bool IsModified() const = 0;
    // Frees heap memory the value holds (strings become empty); scalars are left alone.
    virtual void ReleaseStorage() = 0;

    const ci_string& GetName() const { return m_name; }
    // The alias names that were registered (an alias another variable already had is dropped).
    const std::vector<std::string>& GetAliases() const { return m_aliases; }
    const std::string& GetDescription() const { return m_description; }
    int GetFlags() const { return m_flags; }

    // Raised after a set from text changed the value.
    Event<void()> OnChanged;

protected:
    // aliasText: alias names separated by "|", or empty.
    CvarBase(const char* name, const char* description, int flags, const char* aliasText);
    ~CvarBase();

private:
    friend class CvarSystem;

    ci_string m_name;
    std::vector<std::string> m_aliases;
    std::string m_description;
    int m_flags;
};
