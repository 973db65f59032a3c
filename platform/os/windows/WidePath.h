// WidePath.h: paths between the program's form (UTF-8, "/" or "\" between names) and the form the
// Win32 file calls take (UTF-16, "\" between names).
//
// A path too long for the classic 260-character limit is made absolute and given the "\\?\" prefix
// ("\\?\UNC\" for \\server\share) that lifts the limit; shorter paths pass as they are, so that
// relative names, "." and ".." keep their usual meaning. Paths coming back from the system lose
// that prefix and use "/" between names, as the rest of the program writes them.
#pragma once

#include <string>
#include <string_view>

// The path as the Win32 file calls take it.
std::wstring WidePath(std::string_view path);
// A path a Win32 call answered with, as the program writes paths.
std::string Utf8PathFromWide(std::wstring_view path);
