// LocalSteamApps.cpp: the account's language.
#include "platform/steam/client/LocalSteamApps.h"

#include "platform/steam/client/LocalClient.h"

namespace steamlocal {

const char* LocalSteamApps::GetCurrentGameLanguage() {
    m_language = m_client.AccountInfo().language;
    return m_language.c_str();
}

}  // namespace steamlocal
