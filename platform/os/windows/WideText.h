// WideText.h: UTF-8 text, as the program keeps all of its text, to and from the UTF-16 that the
// Win32 calls take and answer with. Invalid sequences become U+FFFD, as Windows converts them.
#pragma once

#include <string>
#include <string_view>

std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);
