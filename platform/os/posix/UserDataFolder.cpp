/*
 * Follows the XDG layout: an absolute XDG_DATA_HOME wins, otherwise HOME plus /.local/share.
 * ForProgram appends the POSIX name and ignores its second argument.
 */
#include "platform/os/UserDataFolder.h"

#include "platform/os/EnvironmentVariable.h"

std::string UserDataFolder::Path() {
    const std::string dataHome = EnvironmentVariable::GetOrEmpty("XDG_DATA_HOME");
    if (!dataHome.empty() && dataHome.front() == '/')
        return dataHome;
    return EnvironmentVariable::GetOrEmpty("HOME") + "/.local/share";
}

std::string UserDataFolder::ForProgram(const std::string& posixName, const std::string&) {
    return Path() + "/" + posixName;
}
