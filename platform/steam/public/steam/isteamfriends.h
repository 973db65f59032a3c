// ISteamFriends.h: display names and the overlay.
//
// Returned texts stay valid until the next call of the same method.
#pragma once

#include "platform/steam/CSteamID.h"

class ISteamFriends {
public:
    // The signed-in account's display name.
    virtual const char* GetPersonaName() = 0;
    // Any account's display name; "[unknown]" for an id that names no account.
    virtual const char* GetFriendPersonaName(CSteamID user) = 0;
    // There is no overlay here: logs the dialog's name to standard error.
    virtual void ActivateGameOverlay(const char* dialog) = 0;

protected:
    ~ISteamFriends() = default;
};
