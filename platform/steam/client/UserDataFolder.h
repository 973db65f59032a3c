// UserDataFolder.h: the folder where programs keep this user's data: $XDG_DATA_HOME when it is an
// absolute path, else $HOME/.local/share; on Windows the local application data folder.
#pragma once

#include <string>

namespace steamlocal {

class UserDataFolder {
public:
    // Empty when the system names none.
    static std::string Path();
};

}  // namespace steamlocal
