/*
 * Finds where a def's text lies in a def file, so that WriteDef can replace it, or insert a new
 * def in the right body. LocateDefText scans the tokens once. It descends through the bodies of
 * the owner chain, outermost first, and skips every other body with ReadBlock. At the innermost
 * level, a def of the wanted name gives the start and end of its text, and a closing "}" gives the
 * point to insert at. NameText quotes a name only when written bare it could not be read back as
 * one token.
 */
#include "engine/defs/DefWriter.h"

#include "engine/base/Log.h"
#include "engine/base/Parser.h"
#include "engine/base/QuoteText.h"
#include "engine/base/ci_string.h"
#include "engine/defs/Def.h"
#include "engine/defs/DefReader.h"

#include <vector>

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // Equal only at the same length; then bytes are compared with case folded.
    return a.size() == b.size() && ci_char_traits::compare(a.data(), b.data(), a.size()) == 0;
}

// Where the token just read began: usually right before the position, else (a quoted or
// comment-joined token) the first character after the delimiters that preceded it.
int TokenStart(const Parser& parser, int positionBefore, std::string_view token) {
    const std::string& text = parser.GetText();
    // For example, a position of 20 after the token "def" gives 17, which is taken when it is not
    // before positionBefore and the text there matches the token.
    const int candidate = parser.GetPosition() - static_cast<int>(token.size());
    if (candidate >= positionBefore && text.compare(static_cast<size_t>(candidate), token.size(), token) == 0) {
        return candidate;
    }
    const size_t start = text.find_first_not_of(DefReader::kDelimiters, static_cast<size_t>(positionBefore));
    return start == std::string::npos ? parser.GetPosition() : static_cast<int>(start);
}

bool JustReadSemicolon(const Parser& parser) {
    // The token just taken was ";" when the character before the position is ";".
    return parser.GetPosition() > 0 && parser.GetText()[static_cast<size_t>(parser.GetPosition() - 1)] == ';';
}

// Reads a def header's rest after its name; false when the header ends with ";" (no body).
bool ReadHeaderRest(Parser& parser) {
    const std::string separator = parser.NextToken();
    if (separator == ":") {
        parser.NextToken();
        // After ": parent", the def has no body only when the token taken instead of "{" was ";".
        if (!parser.ExpectToken("{")) {
            return !JustReadSemicolon(parser);
        }
        return true;
    }
    if (separator != "{") {
        LogError("DefSystem::WriteDef: Expected {");
        // Any separator other than ";" is treated as opening a body, as the reader does with a
        // missing separator.
        return separator != ";";
    }
    return true;
}

}  // namespace

DefWriter::Location DefWriter::LocateDefText(Parser& parser, std::string_view name, const Def* owner) {
    // The owner chain's names, innermost first; the scan enters their bodies from the outermost.
    std::vector<const Def*> chain;
    for (const Def* def = owner; def != nullptr; def = def->m_owner) {
        chain.push_back(def);
    }
    Location location;
    location.depth = static_cast<int>(chain.size());

    std::string token;
    std::string block;
    while (true) {
        const int positionBefore = parser.GetPosition();
        if (!DefReader::ReadToken(parser, token)) {
            break;
        }
        if (token == "def") {
            const int keywordStart = TokenStart(parser, positionBefore, token);
            std::string defName;
            DefReader::ReadToken(parser, defName);
            const bool hasBody = ReadHeaderRest(parser);
            // Only defs at the innermost level count; a def of the same name in another body is
            // skipped.
            if (chain.empty() && EqualsNoCase(defName, name)) {
                location.start = keywordStart;
                if (hasBody) {
                    parser.ReadBlock(block);
                }
                int end = parser.GetPosition();
                // A ";" right after the def's text is taken in too, so replacing it leaves no
                // stray ";".
                if (end < parser.GetTextLength() && parser.GetText()[static_cast<size_t>(end)] == ';') {
                    ++end;
                }
                location.end = end;
                break;
            }
            if (hasBody) {
                // The next owner on the chain is matched by name only, the first def of that name
                // at each level; its body is entered rather than skipped.
                if (!chain.empty() && chain.back()->m_name.EqualsNoCase(defName)) {
                    chain.pop_back();
                } else {
                    parser.ReadBlock(block);
                }
            }
        } else if (token == "}") {
            // With every owner's body entered, this "}" closes the innermost one, so a new def is
            // inserted before it.
            if (chain.empty()) {
                location.insertAt = TokenStart(parser, positionBefore, token);
                break;
            }
        } else if (token != ";") {
            // Any other token starts a key/value line, which is skipped whole.
            parser.ReadRestOfLine();
        }
    }
    return location;
}

std::string DefWriter::NameText(std::string_view name) {
    // Quotes, spaces, ":", ";" and comment starts would break the name apart or end it when read
    // back, so such a name is quoted.
    const bool needsQuotes = name.find_first_of(" \t\r\n\":;") != std::string_view::npos ||
                             name.find("//") != std::string_view::npos || name.find("/*") != std::string_view::npos;
    return needsQuotes ? QuoteText(name) : std::string(name);
}
