// isteamapps.h: the running app as the account has it installed.
#pragma once

class ISteamApps {
public:
    // The language chosen for the app by the account, "english" unless set with the admin tool.
    // Valid until the next call.
    virtual const char* GetCurrentGameLanguage() = 0;

protected:
    ~ISteamApps() = default;
};
