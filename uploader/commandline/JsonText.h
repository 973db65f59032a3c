// JsonText: a text as a JSON string literal, quotes included.
#pragma once

#include <string>

std::string JsonQuote(const std::string& text);
