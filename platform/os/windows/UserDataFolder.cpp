// UserDataFolder.cpp: the known folder LocalAppData (kept on this machine, not roamed), as the
// system names it: %LOCALAPPDATA% may have been changed by whatever started this process.
#include "platform/os/UserDataFolder.h"

#include "platform/os/windows/WideText.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

std::string UserDataFolder::Path() {
    PWSTR folder = nullptr;
    std::string path;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &folder)))
        path = Utf8FromWide(folder);
    CoTaskMemFree(folder);
    return path;
}

std::string UserDataFolder::ForProgram(const std::string&, const std::string& windowsName) {
    const std::string folder = Path();
    return folder.empty() ? std::string() : folder + "\\" + windowsName;
}
