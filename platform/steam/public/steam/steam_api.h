// steam_api.h: the Steam client stand-in: a local Workshop and lobby service on this machine.
//
// Include this one header. The session is process-wide:
// - SteamAPI_Init succeeds when the local client is set up (a data directory holding an account,
//   see the admin tool brix-steam) and an app id is known (environment variable SteamAppId, else
//   the first number in steam_appid.txt in the working directory). Otherwise it prints why on
//   standard error and returns false: the "client not running" case. A signed-out account still
//   initialises; its requests then answer k_EResultNotLoggedOn.
// - The data directory is $BRIX_STEAM_DATA_DIR, else $XDG_DATA_HOME/brix-steam, else
//   ~/.local/share/brix-steam. The account is $BRIX_STEAM_ACCOUNT (an account id), else the
//   store's default account. Several processes share one data directory safely.
// - SteamAPI_RunCallbacks delivers every answer and notification, on the calling thread; call it
//   often (an idle call is cheap). Requests never answer inside the request itself.
// - The accessors return null before a successful SteamAPI_Init and after SteamAPI_Shutdown.
// - SteamAPI_Shutdown ends the session: a submission in progress is cancelled (its copy removed),
//   pending answers and queued faults are dropped, this process leaves its lobbies; registrations
//   stay. SteamAPI_Init may then be called again. Called from a handler, it takes effect when
//   SteamAPI_RunCallbacks returns.
// - SteamAPI_InitEx does the same and says why it failed in `errorMessage` (when not null).
// The stand-in's own extras (fault controls, the admin program) live in platform/steam/ headers
// of their own; code written against the platform never includes them.
#pragma once

#include "steam/isteamapps.h"
#include "steam/isteamfriends.h"
#include "steam/isteammatchmaking.h"
#include "steam/isteamremotestorage.h"
#include "steam/isteamugc.h"
#include "steam/isteamuser.h"
#include "steam/isteamutils.h"
#include "steam/steam_api_common.h"
#include "steam/steamclientpublic.h"
#include "steam/steamtypes.h"

enum ESteamAPIInitResult {
    k_ESteamAPIInitResult_OK = 0,
    k_ESteamAPIInitResult_FailedGeneric = 1,
    k_ESteamAPIInitResult_NoSteamClient = 2,  // the local client is not set up
    k_ESteamAPIInitResult_VersionMismatch = 3,
};

// The text SteamAPI_InitEx gives on failure, zero-terminated.
typedef char SteamErrMsg[1024];

bool SteamAPI_Init();
ESteamAPIInitResult SteamAPI_InitEx(SteamErrMsg* errorMessage);
void SteamAPI_RunCallbacks();
void SteamAPI_Shutdown();

ISteamUGC* SteamUGC();
ISteamUser* SteamUser();
ISteamUtils* SteamUtils();
ISteamFriends* SteamFriends();
ISteamMatchmaking* SteamMatchmaking();
ISteamApps* SteamApps();
