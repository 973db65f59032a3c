// Explode: splits a C string at every occurrence of a delimiter string.
#pragma once

#include <string>
#include <vector>

// The delimiter is matched without regard to letter case. Empty pieces are dropped, so leading,
// trailing and doubled delimiters produce nothing. A null string gives an empty list; a null
// delimiter is a programming error (ASSERT) and gives an empty list too.
std::vector<std::string> Explode(const char* cstr, const char* delimiter);
