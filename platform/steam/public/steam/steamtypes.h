// steamtypes.h: the plain integer types of the Steam client stand-in and its basic ids.
//
// The widths are the platform's own: 64-bit values are `long long`, so code that passes them to
// the platform uses these names rather than <cstdint>'s (whose 64-bit type is `long` here).
// Handles are plain integers; 0 (or the named "invalid" value) never names a live call.
#pragma once

typedef unsigned char uint8;
typedef signed char int8;
typedef short int16;
typedef unsigned short uint16;
typedef int int32;
typedef unsigned int uint32;
typedef long long int64;
typedef unsigned long long uint64;

typedef uint32 AppId_t;
typedef uint32 AccountID_t;
typedef uint32 RTime32;
typedef uint64 SteamAPICall_t;

constexpr AppId_t k_uAppIdInvalid = 0;
constexpr SteamAPICall_t k_uAPICallInvalid = 0;
