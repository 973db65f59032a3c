// QuoteText: a text between double quotes, written so that the Parser reads it back unchanged.
#pragma once

#include <string>
#include <string_view>

// The text between double quotes with \" \\ \n \r and \t escaped: exactly the escapes the Parser
// decodes inside quotes (PARSER_PLAIN, PARSER_PUNCTUATION), so the quoted token reads back as
// the text, whatever characters it holds.
std::string QuoteText(std::string_view text);
