// AccountStore.cpp: the accounts table and the "default_account" setting.
#include "platform/steam/store/AccountStore.h"

#include "platform/steam/store/Store.h"
#include "platform/steam/store/StoreTransaction.h"

#include <sqlite3.h>
#include <cstdlib>

namespace steamlocal {

namespace {

// Column order must match the SELECT lists in Find and All: id, persona, signed_in, language,
// needs_legal_agreement, and any nonzero flag value reads as true.
AccountRecord ReadAccount(const StoreStatement& row) {
    AccountRecord account;
    account.id = static_cast<AccountID_t>(row.Int(0));
    account.persona = row.Text(1);
    account.signedIn = row.Int(2) != 0;
    account.language = row.Text(3);
    account.needsLegalAgreement = row.Int(4) != 0;
    return account;
}

}  // namespace

std::optional<AccountRecord> AccountStore::Find(AccountID_t id) {
    auto row = m_store.Prepare(
        "SELECT account_id, persona, signed_in, language, needs_legal_agreement FROM accounts WHERE account_id = ?");
    row.BindAll(id);
    if (!row.Step())
        return std::nullopt;
    return ReadAccount(row);
}

// Accounts come back sorted by id, and an empty table gives an empty vector.
std::vector<AccountRecord> AccountStore::All() {
    std::vector<AccountRecord> accounts;
    auto row = m_store.Prepare(
        "SELECT account_id, persona, signed_in, language, needs_legal_agreement FROM accounts ORDER BY account_id");
    while (row.Step())
        accounts.push_back(ReadAccount(row));
    return accounts;
}

// Both statements share one transaction. The upsert creates the row, or replaces only the persona
// of an existing one and leaves its other columns alone. INSERT OR IGNORE writes default_account
// only when no such setting exists yet, so the first account set up becomes the default and later
// ones do not displace it. Any failing step returns false before Commit.
bool AccountStore::SetUp(AccountID_t id, const std::string& persona) {
    StoreTransaction transaction(m_store);
    auto upsert = m_store.Prepare(
        "INSERT INTO accounts(account_id, persona) VALUES(?, ?) "
        "ON CONFLICT(account_id) DO UPDATE SET persona = excluded.persona");
    auto defaultAccount = m_store.Prepare("INSERT OR IGNORE INTO settings(key, value) VALUES('default_account', ?)");
    return transaction.IsActive() && upsert.BindAll(id, persona).Run() &&
           defaultAccount.BindAll(std::to_string(id)).Run() && transaction.Commit();
}

bool AccountStore::SetSignedIn(AccountID_t id, bool signedIn) {
    return UpdateFlag("UPDATE accounts SET signed_in = ? WHERE account_id = ?", id, signedIn);
}

bool AccountStore::SetNeedsLegalAgreement(AccountID_t id, bool needed) {
    return UpdateFlag("UPDATE accounts SET needs_legal_agreement = ? WHERE account_id = ?", id, needed);
}

bool AccountStore::SetLanguage(AccountID_t id, const std::string& language) {
    StoreTransaction transaction(m_store);
    auto update = m_store.Prepare("UPDATE accounts SET language = ? WHERE account_id = ?");
    // sqlite3_changes must be exactly 1, so an id with no account row gives false and Commit is
    // never reached.
    return transaction.IsActive() && update.BindAll(language, id).Run() && sqlite3_changes(m_store.Handle()) == 1 &&
           transaction.Commit();
}

// Shared by SetSignedIn and SetNeedsLegalAgreement. The bool arrives as 0 or 1 and is bound before
// the id, matching the order of the two placeholders in each statement.
bool AccountStore::UpdateFlag(const char* sql, AccountID_t id, std::int64_t value) {
    StoreTransaction transaction(m_store);
    auto update = m_store.Prepare(sql);
    return transaction.IsActive() && update.BindAll(value, id).Run() && sqlite3_changes(m_store.Handle()) == 1 &&
           transaction.Commit();
}

std::optional<AccountID_t> AccountStore::DefaultAccount() {
    auto row = m_store.Prepare("SELECT value FROM settings WHERE key = 'default_account'");
    if (!row.Step())
        return std::nullopt;
    // The setting is stored as decimal text, e.g. "42" for account 42, and text that is not a
    // number parses as 0.
    return static_cast<AccountID_t>(std::strtoull(row.Text(0).c_str(), nullptr, 10));
}

bool AccountStore::SetDefaultAccount(AccountID_t id) {
    // Only an existing account can become the default; unlike SetUp, this upsert overwrites any
    // earlier default.
    if (!Find(id))
        return false;
    StoreTransaction transaction(m_store);
    auto update = m_store.Prepare(
        "INSERT INTO settings(key, value) VALUES('default_account', ?) "
        "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    return transaction.IsActive() && update.BindAll(std::to_string(id)).Run() && transaction.Commit();
}

}  // namespace steamlocal
