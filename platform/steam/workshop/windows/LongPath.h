// LongPath.h: a UTF-8 path as the Win32 file calls take it past 260 characters.
//
// The path is made absolute (".." and "." resolved) and given the "\\?\" prefix ("\\?\UNC\" for
// "\\server\share"), with "\" between names. A path in that form already, or a device path
// ("\\.\"), is only converted.
#pragma once

#include <string>

namespace steamlocal {

std::wstring LongPath(const std::string& path);

}  // namespace steamlocal
