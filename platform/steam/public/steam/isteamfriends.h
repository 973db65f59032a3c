// isteamfriends.h: display names, the overlay and lobby invitations.
//
// Returned texts stay valid until the next call of the same method.
#pragma once

#include "steam/steam_api_common.h"
#include "steam/steamclientpublic.h"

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

// Notification: the user accepted an invitation to a lobby (the admin tool's "invite").
struct GameLobbyJoinRequested_t {
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 33;
    CSteamID m_steamIDLobby;
    CSteamID m_steamIDFriend;
};
