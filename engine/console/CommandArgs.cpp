/*
 * Splits text into words with the Parser, taking tokens until its position reaches the text's end.
 */
#include "engine/console/CommandArgs.h"

#include "engine/base/Parser.h"

void CommandArgs::SetFromString(const std::string& text) {
    clear();
    Parser parser(text, "CommandArgs", " \n\r\t", PARSER_PLAIN);
    while (parser.GetPosition() < parser.GetTextLength()) {
        push_back(parser.NextToken());
    }
}
