/*
 * Formats with printf rules; %i prints the numeric code after its text.
 */
#include "engine/steam/FormatSteamError.h"

#include "engine/steam/SteamResultText.h"

#include <fmt/printf.h>

std::string FormatSteamError(const std::string& context, int result) {
    return fmt::sprintf("%s Steam error: %s (%i)", context, SteamResultText(result), result);
}
