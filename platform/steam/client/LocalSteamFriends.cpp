// LocalSteamFriends.cpp: persona names from the accounts table.
#include "platform/steam/client/LocalSteamFriends.h"

#include "platform/steam/base/StandInLog.h"
#include "platform/steam/base/SteamIds.h"
#include "platform/steam/client/LocalClient.h"

namespace steamlocal {

// The name is copied into a member, so the returned pointer stays valid until the next
// GetPersonaName.
const char* LocalSteamFriends::GetPersonaName() {
    m_persona = m_client.AccountInfo().persona;
    return m_persona.c_str();
}

// An ID that is not an individual account, or an account not in the store, gives "[unknown]".
const char* LocalSteamFriends::GetFriendPersonaName(CSteamID user) {
    std::optional<AccountRecord> account;
    if (user.BIndividualAccount())
        account = AccountStore(m_client.MainStore()).Find(user.GetAccountID());
    m_friendPersona = account ? account->persona : std::string("[unknown]");
    return m_friendPersona.c_str();
}

// Only logs the request; no dialog is shown.
void LocalSteamFriends::ActivateGameOverlay(const char* dialog) {
    ReportLine(std::string("overlay dialog \"") + (dialog ? dialog : "") + "\" requested; there is no overlay here");
}

}  // namespace steamlocal
