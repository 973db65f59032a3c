// NativeHandle: how the services keep the system's handle of an open file or directory.
//
// A POSIX file descriptor and a Win32 HANDLE both fit in an intptr_t. On both systems -1 is no
// handle (INVALID_HANDLE_VALUE on Windows), and an open one is never negative.
#pragma once

#include <cstdint>

using NativeHandle = std::intptr_t;

inline constexpr NativeHandle kNoNativeHandle = -1;
