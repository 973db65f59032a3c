// isteamutils.h: facts about the running app and the client.
#pragma once

#include "steam/steamclientpublic.h"
#include "steam/steamtypes.h"

class ISteamUtils {
public:
    // The running app's id (from SteamAppId or steam_appid.txt).
    virtual AppId_t GetAppID() = 0;
    // Where overlay notifications would appear; recorded only (there is no overlay here).
    virtual void SetOverlayNotificationPosition(ENotificationPosition position) = 0;

protected:
    ~ISteamUtils() = default;
};
