// SteamIds.h: the platform ids the local client gives its accounts and lobbies.
//
// An account's user id is the public-universe individual id of its account id; a lobby's id is
// the public-universe lobby id of its store-wide lobby number, so the two never collide.
#pragma once

#include "steam/steamclientpublic.h"

namespace steamlocal {

constexpr CSteamID UserSteamId(AccountID_t accountId) {
    return CSteamID(accountId, k_EUniversePublic, k_EAccountTypeIndividual);
}

constexpr CSteamID LobbySteamId(uint32 lobbyNumber) {
    return CSteamID(lobbyNumber, CSteamID::k_lobbyInstanceFlag, k_EUniversePublic, k_EAccountTypeChat);
}

}  // namespace steamlocal
