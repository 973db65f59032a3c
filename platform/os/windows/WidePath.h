// WidePath.h: a UTF-8 path as the Win32 file calls take it. An absolute path too long for the
// classic limit (MAX_PATH) gets the "\\?\" prefix ("\\?\UNC\" for a "\\server\share" path), with
// its '/' turned into '\', since the system takes such a path as it is written.
#pragma once

#include <string>
#include <string_view>

std::wstring WidePath(std::string_view path);
