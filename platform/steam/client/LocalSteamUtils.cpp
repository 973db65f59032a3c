// LocalSteamUtils.cpp: the app id and the recorded overlay position.
#include "platform/steam/client/LocalSteamUtils.h"

#include "platform/steam/client/LocalClient.h"

namespace steamlocal {

AppId_t LocalSteamUtils::GetAppID() {
    return m_client.App();
}

void LocalSteamUtils::SetOverlayNotificationPosition(ENotificationPosition position) {
    m_position = position;
}

}  // namespace steamlocal
