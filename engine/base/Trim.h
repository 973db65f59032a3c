// Trim: a string without its leading and trailing white space (isspace).
#pragma once

#include <string>
#include <string_view>

// A string of white space only becomes empty.
std::string Trim(std::string_view text);
// The same, done to text itself without a copy.
void TrimInPlace(std::string& text);
