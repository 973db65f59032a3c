#include "engine/defs/DefReader.h"

#include "engine/base/Log.h"
#include "engine/base/Parser.h"
#include "engine/base/Paths.h"
#include "engine/defs/Def.h"
#include "engine/defs/DefFile.h"
#include "engine/defs/DefSystem.h"

namespace {

int NestingDepth(const Def* owner) {
    int depth = 0;
    for (const Def* def = owner; def != nullptr; def = def->m_owner) {
        ++depth;
    }
    return depth;
}

// The full name of a def read under owner: the owner's full name, ".", and name. Made in one
// buffer that is reused, since a lookup by full name is made for every def read; the result is
// good until the next call.
const std::string& FullName(const Def* owner, const std::string& name) {
    static std::string fullName;
    fullName.clear();
    if (owner != nullptr) {
        owner->AppendFullName(fullName);
        fullName += '.';
    }
    fullName += name;
    return fullName;
}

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
    if (name == "{" || name == ":") {
        separator = name;
        name = "unnamed";
    } else {
        ReadToken(parser, separator);
    }

    std::string parentName;
    bool hasBody = true;
    if (separator == ":") {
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

    // The body is read in place: the parser is narrowed to it, and left past its "}" afterwards.
    std::optional<Parser::Block> body;
    if (hasBody) {
        const int bodyLine = parser.GetLine();
        body = parser.EnterBlock();
        if (!body->closed) {
            LogError("%s Missing '}' in def '%s'.", LocationPrefix(parser.GetName(), bodyLine), name);
        }
    }

    if (NestingDepth(owner) >= kMaxNestingDepth) {
        if (body) {
            parser.LeaveBlock(*body);
        }
        LogError("%s Def '%s' is nested more than %i levels deep; it is skipped.", parser.GetContextPrefix(), name,
                 kMaxNestingDepth);
        return nullptr;
    }
    return RegisterDef(file, parser, name, parentName, owner, body, line);
}

std::string DefReader::LocationPrefix(const std::string& path, int line) {
    return Format("%s(%i): ", ResolveDisplayPath(path), line);
}

bool DefReader::ReadToken(Parser& parser, std::string& token) {
    token = parser.NextToken();
    return !token.empty() || parser.GetPosition() < parser.GetTextLength();
}

std::shared_ptr<Def> DefReader::RegisterDef(const std::shared_ptr<DefFile>& file, Parser& parser,
                                            const std::string& name, const std::string& parentName, Def* owner,
                                            const std::optional<Parser::Block>& body, int line) {
    DefSystem& system = file->GetSystem();
    std::shared_ptr<Def> def = system.FindDef(FullName(owner, name), FIND_INCLUDE_REMOVED);
    // A name that splits into no path pieces ("", ".") leads back to the owner itself; refilling
    // a def inside its own body would make it its own child.
    if (def && IsOnOwnerChain(def.get(), owner)) {
        def.reset();
    }
    bool duplicate = false;
    if (!def || system.AllowsMultipleDefsWithSameName()) {
        def = system.MakeDef(file, name, parentName, owner, line);
    } else {
        duplicate = (system.IsLoading() || def->m_state == DEF_INITIALISED) &&
                    (!parentName.empty() || owner != nullptr || !def->m_keyValues.empty());
        // A def read earlier in the same load takes the new body after its own; any other is
        // refilled from the new header and body.
        if (def->m_state != DEF_INITIALISED) {
            def->SetHeader(file, name, parentName, owner, line);
        }
    }
    if (body) {
        def->ParseBody(parser, file);
        parser.LeaveBlock(*body);
    }
    // Reported where the def's text ends.
    if (duplicate) {
        LogError("%s Found duplicate def '%s'", parser.GetContextPrefix(), FullName(owner, name));
    }
    return def;
}
