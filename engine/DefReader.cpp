/*
 * Reads def text. ParseDefText walks the top-level tokens and hands each "def" to ParseDef, which
 * reads the name, an optional ':' parent and then ';' or a '{' body. RegisterDef then either has
 * the DefSystem make a new def or refills the one it already knows under the same full name.
 * Nesting is capped at kMaxNestingDepth, and every error is logged while parsing goes on.
 */
#include "engine/DefReader.h"

#include "engine/Def.h"
#include "engine/DefFile.h"
#include "engine/DefSystem.h"
#include "engine/Log.h"
#include "engine/Parser.h"
#include "engine/Paths.h"

namespace {

// Counts owner itself and each owner above it: null gives 0, and a top-level owner gives 1.
int NestingDepth(const Def* owner) {
    int depth = 0;
    for (const Def* def = owner; def != nullptr; def = def->m_owner) {
        ++depth;
    }
    return depth;
}

// True when def is owner or any def above it.
bool IsOnOwnerChain(const Def* def, const Def* owner) {
    for (const Def* chainDef = owner; chainDef != nullptr; chainDef = chainDef->m_owner) {
        if (chainDef == def) {
            return true;
        }
    }
    return false;
}

}  // namespace

void DefReader::ParseDefText(const std::shared_ptr<DefFile>& file, std::string text, Def* owner) {
    Parser parser(std::move(text), file->m_path, kDelimiters, PARSER_PUNCTUATION);
    std::string token;
    while (ReadToken(parser, token)) {
        if (token == "def") {
            ParseDef(file, parser, owner);
        } else if (token != ";") {
            LogError("%s Unknown token '%s'.", parser.GetContextPrefix(), token);
        }
    }
}

std::shared_ptr<Def> DefReader::ParseDef(const std::shared_ptr<DefFile>& file, Parser& parser, Def* owner) {
    const int line = parser.GetLine();

    std::string name;
    std::string separator;
    if (!ReadToken(parser, name)) {
        LogError("%s Missing name in def", parser.GetContextPrefix());
    }
    // "def {" or "def :" has no name: the token read is the separator, and the def is called
    // "unnamed".
    if (name == "{" || name == ":") {
        separator = name;
        name = "unnamed";
    } else {
        ReadToken(parser, separator);
    }

    std::string parentName;
    bool hasBody = true;
    if (separator == ":") {
        // At the end of the text the parent name comes back empty.
        parentName = parser.NextToken();
        if (parentName.empty()) {
            LogError("%s ':' specified but no inherit name", parser.GetContextPrefix());
        }
        const std::string terminator = parser.NextToken();
        if (terminator == ";") {
            hasBody = false;
        } else if (terminator != "{") {
            LogError("%s Missing ';' or '{'", parser.GetContextPrefix());
        }
    } else if (separator == ";") {
        hasBody = false;
    } else if (separator != "{") {
        LogError("%s Missing ':' or '{' in def '%s'.", parser.GetContextPrefix(), name);
    }

    // The body's own reader counts lines from here: the parser has already counted a line end
    // that the body text starts with.
    const int bodyLine = parser.GetLine();
    std::string body;
    if (hasBody && !parser.ReadBlock(body)) {
        LogError("%s Missing '}' in def '%s'.", LocationPrefix(parser.GetName(), bodyLine), name);
    }

    // The depth is checked only after the body was read, so a skipped def's body is still used up
    // and parsing goes on after its '}'.
    if (NestingDepth(owner) >= kMaxNestingDepth) {
        LogError("%s Def '%s' is nested more than %i levels deep; it is skipped.", parser.GetContextPrefix(), name,
                 kMaxNestingDepth);
        return nullptr;
    }
    return RegisterDef(file, parser, name, parentName, owner, std::move(body), line, bodyLine);
}

std::string DefReader::LocationPrefix(const std::string& path, int line) {
    return Format("%s(%i): ", ResolveDisplayPath(path), line);
}

// An empty token (such as "") still counts while text remains; false only once the text is used
// up.
bool DefReader::ReadToken(Parser& parser, std::string& token) {
    token = parser.NextToken();
    return !token.empty() || parser.GetPosition() < parser.GetTextLength();
}

std::shared_ptr<Def> DefReader::RegisterDef(const std::shared_ptr<DefFile>& file, Parser& parser,
                                            const std::string& name, const std::string& parentName, Def* owner,
                                            std::string body, int line, int bodyLine) {
    DefSystem& system = file->GetSystem();
    // For example, owner "Screens" and name "Main" give "Screens.Main".
    const std::string fullName = owner != nullptr ? owner->GetFullName() + "." + name : name;

    std::shared_ptr<Def> existing = system.FindDef(fullName, FIND_INCLUDE_REMOVED);
    // A name that splits into no path pieces ("", ".") leads back to the owner itself; refilling
    // a def inside its own body would make it its own child.
    if (existing && IsOnOwnerChain(existing.get(), owner)) {
        existing.reset();
    }
    // With no earlier def, or where the system allows many defs of one name, a new def is made.
    if (!existing || system.AllowsMultipleDefsWithSameName()) {
        return system.MakeDef(file, name, parentName, owner, std::move(body), line, bodyLine);
    }

    // A duplicate is reported while loading or when the earlier def is initialised, unless this is
    // a bare top-level def without a parent and the earlier one has no key values yet.
    if (system.IsLoading() || existing->m_state == DEF_INITIALISED) {
        if (!parentName.empty() || owner != nullptr || !existing->m_keyValues.empty()) {
            LogError("%s Found duplicate def '%s'", parser.GetContextPrefix(), fullName);
        }
    }
    // An initialised def takes this body on top of what it has; any other def is initialised from
    // this file's definition.
    if (existing->m_state == DEF_INITIALISED) {
        existing->ParseBody(std::move(body), file, bodyLine);
    } else {
        existing->Init(file, name, parentName, owner, std::move(body), line, bodyLine);
    }
    return existing;
}
