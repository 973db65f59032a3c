// LocalSteamFriends.h: ISteamFriends over the store's accounts.
#pragma once

#include "steam/isteamfriends.h"

#include <string>

namespace steamlocal {

class LocalClient;

// ISteamFriends answered from the store's account rows.
class LocalSteamFriends final : public ISteamFriends {
public:
    explicit LocalSteamFriends(LocalClient& client) : m_client(client) {}

    const char* GetPersonaName() override;
    const char* GetFriendPersonaName(CSteamID user) override;
    void ActivateGameOverlay(const char* dialog) override;

private:
    LocalClient& m_client;
    // These hold the returned texts so their pointers outlive the call. Each is overwritten by the
    // next call to the same method.
    std::string m_persona;
    std::string m_friendPersona;
};

}  // namespace steamlocal
