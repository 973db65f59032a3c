/*
 * Returns a copy of the text without the leading and trailing characters that `std::isspace`
 * accepts; empty or all-blank text gives an empty string.
 */
#include "engine/Trim.h"

#include <cctype>

namespace
{
bool IsSpace(char ch)
{
    return std::isspace(static_cast<unsigned char>(ch)) != 0;
}
}

std::string Trim(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsSpace(text[begin]))
    {
        ++begin;
    }
    while (end > begin && IsSpace(text[end - 1]))
    {
        --end;
    }
    return std::string(text.substr(begin, end - begin));
}
