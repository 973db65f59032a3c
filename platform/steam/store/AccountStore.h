// AccountStore.h: the accounts of the local client and which one a process runs as.
//
// An account has a 32-bit id (its user id's low half), a persona name, a signed-in flag, a game
// language and whether it still has to accept the Workshop legal agreement. The store's default
// account is the one a process uses unless told otherwise.
#pragma once

#include "steam/steam_api.h"

#include <optional>
#include <string>
#include <vector>

namespace steamlocal {

class Store;

struct AccountRecord {
    AccountID_t id = 0;
    std::string persona;
    bool signedIn = false;
    std::string language;
    bool needsLegalAgreement = false;
};

class AccountStore {
public:
    explicit AccountStore(Store& store) : m_store(store) {}

    std::optional<AccountRecord> Find(AccountID_t id);
    std::vector<AccountRecord> All();
    // Creates the account signed in, or renames an existing one; it becomes the default when there
    // is none yet.
    bool SetUp(AccountID_t id, const std::string& persona);
    bool SetSignedIn(AccountID_t id, bool signedIn);
    bool SetLanguage(AccountID_t id, const std::string& language);
    bool SetNeedsLegalAgreement(AccountID_t id, bool needed);
    std::optional<AccountID_t> DefaultAccount();
    bool SetDefaultAccount(AccountID_t id);

private:
    bool UpdateFlag(const char* sql, AccountID_t id, std::int64_t value);

    Store& m_store;
};

}  // namespace steamlocal
