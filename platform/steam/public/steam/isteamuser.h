// isteamuser.h: the signed-in user.
#pragma once

#include "steam/steamclientpublic.h"

class ISteamUser {
public:
    // True while the account is signed in; follows sign-in and sign-out by the admin tool.
    virtual bool BLoggedOn() = 0;
    // The account's id (also while signed out); its low 32 bits are the account id.
    virtual CSteamID GetSteamID() = 0;

protected:
    ~ISteamUser() = default;
};
