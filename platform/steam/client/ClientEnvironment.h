// ClientEnvironment.h: where a process finds its data directory, app id and account.
//
// - Data directory: $BRIX_STEAM_DATA_DIR, else $XDG_DATA_HOME/brix-steam, else
//   $HOME/.local/share/brix-steam; on Windows %LOCALAPPDATA%\brix-steam.
// - App id: $SteamAppId, else the first word of "steam_appid.txt" in the working directory;
//   a positive 32-bit decimal number.
// - Account: $BRIX_STEAM_ACCOUNT when set (an account id), else the store's default account.
#pragma once

#include "steam/steam_api.h"

#include <optional>
#include <string>

namespace steamlocal {

class ClientEnvironment {
public:
    static std::string DataDirectory();
    // Nothing (with `problem` saying why) when no valid app id is given.
    static std::optional<AppId_t> AppId(std::string& problem);
    // Nothing when not overridden; `problem` set when the override is not a valid account id.
    static std::optional<AccountID_t> AccountOverride(std::string& problem);
    // A positive 32-bit decimal number, or nothing.
    static std::optional<uint32> ParseId(const std::string& text);
};

}  // namespace steamlocal
