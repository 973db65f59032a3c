// DefWriter: the text side of writing one def back into its file (DefSystem::WriteDef).
//
// LocateDefText finds where a def's text stands in a file, or where a new def goes inside its
// owner's body; NameText and QuoteText produce names and values that read back exactly as they
// were given. Writers of def text (object ports) quote their values with QuoteText.
//
// What the format cannot hold: a "{" or "}" that is not balanced inside a value or name (bodies
// are cut by counting braces, even inside quotes), white space at either end of a value (values
// are trimmed), an empty name and a name holding "." (a dot separates the pieces of a path).
#pragma once

#include <string>
#include <string_view>

class Def;
class Parser;

class DefWriter {
public:
    static constexpr int kNone = -1;

    struct Location {
        int start = kNone;     // offset of the def's "def" keyword
        int end = kNone;       // offset just after its text (after the "}" and a ";" that follows it)
        int insertAt = kNone;  // offset of the innermost owner's closing "}"
        int depth = 0;         // number of defs in the owner chain

        bool IsFound() const { return start != kNone && end != kNone; }
    };

    // Scans the parser's text from its start for the def named name (any letter case) at the
    // level of owner's body (the top level when owner is null). A def header without a "{" is
    // reported at error level.
    static Location LocateDefText(Parser& parser, std::string_view name, const Def* owner);

    // The name as written after "def": between double quotes, with escapes, when it holds a
    // delimiter, a quote, ":", ";" or the start of a comment; else unchanged.
    static std::string NameText(std::string_view name);
};
