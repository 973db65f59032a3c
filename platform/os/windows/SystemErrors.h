// SystemErrors.h: Win32 error codes the services report that mingw-w64's headers do not name.
#pragma once

#include <windows.h>

// "An operation is not supported on a directory": a folder where a file is needed (EISDIR).
inline constexpr DWORD kErrorDirectoryNotSupported = 336;
