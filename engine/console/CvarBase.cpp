/*
 * Builds the part of a console variable that does not depend on its value type. The constructor
 * splits the alias text on "|" and registers the variable with the CvarSystem. Registration may
 * drop aliases that are already taken. The destructor unregisters the variable.
 */
#include "engine/console/CvarBase.h"

#include "engine/base/Parser.h"
#include "engine/console/CvarSystem.h"

CvarBase::CvarBase(const char* name, const char* description, int flags, const char* aliasText)
    : m_name(name), m_description(description), m_flags(flags) {
    Parser parser(aliasText, "Cvar alias parser", "|", PARSER_PLAIN);
    // The loop reads tokens until the parser reaches the end of the text, so an empty aliasText
    // never enters it and yields no aliases.
    while (parser.GetPosition() < parser.GetTextLength()) {
        std::string alias = parser.NextToken();
        // A trailing "|" leaves an empty token, which names nothing.
        if (!alias.empty()) {
            m_aliases.push_back(std::move(alias));
        }
    }
    GetCvarSystem().RegisterCvar(this);
}

CvarBase::~CvarBase() {
    GetCvarSystem().UnregisterCvar(this);
}
