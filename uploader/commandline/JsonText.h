// JsonText: a text as a JSON string literal, quotes included.
//
// The result is always valid JSON in UTF-8, whatever the bytes: quotes, backslashes and control
// characters are escaped, and each byte that is not part of a well-formed UTF-8 sequence (a path
// in another encoding, a cut sequence) becomes U+FFFD, the replacement character.
#pragma once

#include <string>

std::string JsonQuote(const std::string& text);
