// ItemInstaller.h: installs an item's current content for an account.
//
// The install folder is "installs/<account>/<item>" in the data directory. A new copy is made in
// a staging folder and swapped in with renames, then recorded, and every running process of the
// account gets ItemInstalled_t. Installing an item the account may not see answers
// k_EResultFileNotFound and changes nothing.
#pragma once

#include "steam/steam_api.h"
#include "steam/steamclientpublic.h"

#include <string>

namespace steamlocal {

class Store;

class ItemInstaller {
public:
    explicit ItemInstaller(Store& store) : m_store(store) {}

    static std::string FolderOf(AccountID_t account, PublishedFileId_t item);
    EResult Install(AccountID_t account, PublishedFileId_t item);
    bool Uninstall(AccountID_t account, PublishedFileId_t item);

private:
    Store& m_store;
};

}  // namespace steamlocal
