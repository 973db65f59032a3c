// UserDataFolder: the folder where programs keep this user's data: $XDG_DATA_HOME when it is an
// absolute path, else $HOME/.local/share; on Windows the local application data folder.
#pragma once

#include <string>

class UserDataFolder {
public:
    // Empty when the system names none (Windows without a profile).
    static std::string Path();

    // The folder of one program's data in it, named as the system's own programs name theirs:
    // posixName ("brix-steam") on POSIX systems, windowsName ("BrixSteam") on Windows. Empty
    // when Path is.
    static std::string ForProgram(const std::string& posixName, const std::string& windowsName);
};
