/*
 * Uses XDG_DATA_HOME only when it starts with '/'; otherwise it appends /.local/share to HOME,
 * even when HOME reads empty.
 */
#include "platform/steam/client/UserDataFolder.h"

#include "platform/os/EnvironmentVariable.h"

namespace steamlocal {

std::string UserDataFolder::Path() {
    const std::string dataHome = EnvironmentVariable::GetOrEmpty("XDG_DATA_HOME");
    if (!dataHome.empty() && dataHome.front() == '/')
        return dataHome;
    return EnvironmentVariable::GetOrEmpty("HOME") + "/.local/share";
}

}  // namespace steamlocal
