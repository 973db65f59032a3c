// LocalSteamUser.h: ISteamUser over the session's account.
#pragma once

#include "steam/isteamuser.h"

namespace steamlocal {

class LocalClient;

class LocalSteamUser final : public ISteamUser {
public:
    explicit LocalSteamUser(LocalClient& client) : m_client(client) {}

    bool BLoggedOn() override;
    CSteamID GetSteamID() override;

private:
    LocalClient& m_client;
};

}  // namespace steamlocal
