// DefReader: turns definition text into Def nodes registered with the file's DefSystem.
//
// The text is a sequence of defs: "def" name [":" parentPath] ("{" body "}" | ";"), where a body
// holds "key: value;" pairs and nested defs. Tokens are read by a Parser in PARSER_PUNCTUATION
// mode with the delimiters space, tab, carriage return and line feed; a body ends at the brace
// that closes it, found by counting braces only (not looking at quotes or comments), and is read
// in place. Nothing of the source text is kept.
//
// Every problem is reported at error level with the "path(line): " prefix, and reading goes on,
// so one bad def does not stop the file: an unknown token is skipped, a missing separator is
// read as "{", an unclosed body takes the rest of the text. A def read again under the same full
// name refills the existing node in place (or, while the same load has not linked it yet, adds
// to it), so every holder of the node sees the new content.
#pragma once

#include "engine/base/Parser.h"

#include <memory>
#include <optional>
#include <string>

class Def;
class DefFile;

class DefReader {
public:
    // The word delimiters of definition text.
    static constexpr const char* kDelimiters = " \n\r\t";
    // Defs nested deeper than this are reported and skipped: reading, linking and releasing
    // a def recurse once per level.
    static constexpr int kMaxNestingDepth = 100;

    // Reads a whole text of top-level items into file's DefSystem. owner is null for a file, or
    // the def that holds the text when one def's text is re-read in place. No linking.
    static void ParseDefText(const std::shared_ptr<DefFile>& file, std::string text, Def* owner);

    // Reads one def after its "def" keyword; returns the def read or refilled, or null when it
    // was skipped for being nested too deeply.
    static std::shared_ptr<Def> ParseDef(const std::shared_ptr<DefFile>& file, Parser& parser, Def* owner);

    // The next token; false when none is left (the text is used up).
    static bool ReadToken(Parser& parser, std::string& token);

    // "path(line): ", the prefix of messages about a place in a def file (the path made absolute
    // when a file exists there).
    static std::string LocationPrefix(const std::string& path, int line);

private:
    static std::shared_ptr<Def> RegisterDef(const std::shared_ptr<DefFile>& file, Parser& parser,
                                            const std::string& name, const std::string& parentName, Def* owner,
                                            const std::optional<Parser::Block>& body, int line);
};
