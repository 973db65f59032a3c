// Cvar<T>: a console variable holding a value of type T.
//
// Declare one at namespace scope, once, in the unit of the code that owns it:
//     Cvar<bool> app_fullScreen("app_fullScreen", "", CVAR_DISPLAY_SETTING, "r_fullScreen", false);
// and publish it with an extern declaration in that unit's header. The owning code reads and
// writes m_value directly (direct writes raise nothing); everything else sets it by name through
// the set command, which parses the text with SetFromString.
//
// T is one of bool, int, unsigned int, std::string, FlexVector2<int>, FlexVector2<float>.
// Text forms (leading white space skipped, anything after the accepted text ignored):
//     bool                 prints 0 or 1; reads a number that is 0 or 1 ("true" is not read)
//     int                  prints and reads a decimal number with an optional sign
//     unsigned int         prints and reads decimal digits (no sign)
//     std::string          prints the value; reads the first word
//     FlexVector2<int>     prints "( 1280, 720 )"; reads two integers separated by white space
//     FlexVector2<float>   prints "( 1.32, 1.78 )" (six significant digits); reads two numbers
// Text that does not parse leaves the value as it was; for a FlexVector2 each component is read
// in turn, so a bad y keeps the old y but takes the new x. The printed FlexVector2 form cannot
// be read back (the parenthesis fails).
#pragma once

#include "engine/console/CvarBase.h"
#include "engine/console/FlexVector2.h"

#include <string>

template <class T>
class Cvar : public CvarBase {
public:
    Cvar(const char* name, const char* description, int flags, const char* aliasText, const T& defaultValue);

    void SetFromString(const std::string& text) override;
    std::string ToString() const override;
    bool IsModified() const override;
    void ReleaseStorage() override;

    const T& GetDefaultValue() const { return m_defaultValue; }

    T m_value;

private:
    T m_defaultValue;
};

extern template class Cvar<bool>;
extern template class Cvar<int>;
extern template class Cvar<unsigned int>;
extern template class Cvar<std::string>;
extern template class Cvar<FlexVector2<int>>;
extern template class Cvar<FlexVector2<float>>;
