// LocalSteamApps.h: ISteamApps over the session's account.
#pragma once

#include "steam/isteamapps.h"

#include <string>

namespace steamlocal {

class LocalClient;

class LocalSteamApps final : public ISteamApps {
public:
    explicit LocalSteamApps(LocalClient& client) : m_client(client) {}

    const char* GetCurrentGameLanguage() override;

private:
    LocalClient& m_client;
    std::string m_language;
};

}  // namespace steamlocal
