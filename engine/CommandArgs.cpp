/*
 * Replaces the contents with the tokens of text, split at spaces, tabs and line ends; quoted text
 * stays one token.
 */
#include "engine/CommandArgs.h"

#include "engine/Parser.h"

void CommandArgs::SetFromString(const std::string& text) {
    clear();
    Parser parser(text, "CommandArgs", " \n\r\t", PARSER_PLAIN);
    while (parser.GetPosition() < parser.GetTextLength()) {
        push_back(parser.NextToken());
    }
}
