// LocalLimits.h: limits of the local Workshop and lobbies that the platform's headers do not name.
#pragma once

#include "steam/steamtypes.h"

// Largest preview image a submission accepts, and the smallest (anything shorter is no image).
constexpr uint32 k_cubPreviewFileMax = 1024 * 1024;
constexpr uint32 k_cubPreviewFileMin = 16;
// Longest tag SetItemTags takes, in bytes.
constexpr uint32 k_cchTagMax = 255;
// Description length in query results unless the query asked for long descriptions.
constexpr uint32 k_cchShortDescriptionMax = 255;
// Largest lobby chat message, in bytes.
constexpr int k_cubChatMessageMax = 4096;
