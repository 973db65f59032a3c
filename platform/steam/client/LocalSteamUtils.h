// LocalSteamUtils.h: ISteamUtils over the session.
#pragma once

#include "steam/isteamutils.h"

namespace steamlocal {

class LocalClient;

class LocalSteamUtils final : public ISteamUtils {
public:
    explicit LocalSteamUtils(LocalClient& client) : m_client(client) {}

    AppId_t GetAppID() override;
    void SetOverlayNotificationPosition(ENotificationPosition position) override;
    // Reads back the last stored position. It is not part of ISteamUtils, so it carries no
    // override.
    ENotificationPosition NotificationPosition() const { return m_position; }

private:
    LocalClient& m_client;
    // Starts at bottom right and keeps whatever value SetOverlayNotificationPosition last stored.
    ENotificationPosition m_position = k_EPositionBottomRight;
};

}  // namespace steamlocal
