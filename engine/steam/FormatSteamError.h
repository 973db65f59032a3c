// FormatSteamError: the message shown to the user when a platform request failed.
//
// Combines a sentence about what was attempted with the platform's text for the result code and
// the code itself, e.g. "Failed to create item. Steam error: Access is denied. (15)". Codes
// outside the known range read "Unknown".
#pragma once

#include <string>

std::string FormatSteamError(const std::string& context, int result);
