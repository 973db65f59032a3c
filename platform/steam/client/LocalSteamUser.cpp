// LocalSteamUser.cpp: the account's flag and id.
#include "platform/steam/client/LocalSteamUser.h"

#include "platform/steam/base/SteamIds.h"
#include "platform/steam/client/LocalClient.h"

namespace steamlocal {

bool LocalSteamUser::BLoggedOn() {
    return m_client.LoggedOn();
}

CSteamID LocalSteamUser::GetSteamID() {
    return steamlocal::UserSteamId(m_client.Account());
}

}  // namespace steamlocal
