// Store.h: one connection to the local client's data directory.
//
// The data directory holds "store.db" (SQLite in WAL mode, shared by every process), the change
// counter "changes", item versions under "items/", installed copies under "installs/" and
// unfinished copies under "staging/". Each thread that touches the store opens its own Store.
// Writes go through StoreTransaction; a committed transaction raises the change counter so that
// other processes look for news. Failures are reported and give false or empty results.
#pragma once

#include "platform/steam/store/ChangeCounter.h"
#include "platform/steam/store/StoreStatement.h"

#include <cstdint>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace steamlocal {

class Store {
public:
    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    // Opens the store in `dataDirectory`. Without `create` a missing store is not an error worth
    // reporting (false, `missing` set): the local client is simply not set up. A store.db that
    // exists but is not a store (empty, another database, damaged) is an error naming the file,
    // and so is a store folder other users can write into (see PrivateFolder.h).
    bool Open(const std::string& dataDirectory, bool create, bool* missing = nullptr);
    bool IsOpen() const { return m_db != nullptr; }

    const std::string& Root() const { return m_root; }
    // An absolute path for a path relative to the data directory.
    std::string PathOf(const std::string& relative) const { return m_root + "/" + relative; }

    // Borrows the cached statement for `sql` (a string literal: the cache is keyed by its address).
    StoreStatement Prepare(const char* sql);
    bool Execute(const char* sql);

    // Changes committed by any connection since the last look (cheap: a shared memory load, with a
    // database check every `k_databaseCheckInterval` looks as a safety net).
    bool HasNews();
    void RaiseChangeCounter() { m_changes.Raise(); }

    sqlite3* Handle() { return m_db; }

    // What an integrity check of the open database finds first; empty when it finds nothing.
    std::string Damage();

private:
    static constexpr int k_databaseCheckInterval = 64;

    bool IsStoreDatabase(const std::string& path);
    bool CreateSchema();
    void Close();
    std::int64_t DataVersion();

    sqlite3* m_db = nullptr;
    std::string m_root;
    std::unordered_map<const char*, sqlite3_stmt*> m_statements;
    ChangeCounter m_changes;
    std::uint64_t m_seenChanges = 0;
    std::int64_t m_seenDataVersion = 0;
    int m_looksSinceDatabaseCheck = 0;
};

}  // namespace steamlocal
