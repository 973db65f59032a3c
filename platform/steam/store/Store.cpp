// Store.cpp: opening the database, its schema and the statement cache.
#include "platform/steam/store/Store.h"

#include "platform/steam/base/StandInLog.h"
#include "platform/steam/store/PrivateFolder.h"
#include "platform/steam/store/ProcessIdentity.h"
#include "platform/steam/store/StoreFile.h"

#include <sqlite3.h>

namespace steamlocal {

namespace {

// Every statement says IF NOT EXISTS, so the script runs both on a fresh database and again at
// each Open. AUTOINCREMENT on sessions, lobbies, lobby_members and notifications keeps ids of
// deleted rows from being reused, which the ordering by join_order and seq relies on.
constexpr const char* k_schema = R"SQL(
CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS accounts(
  account_id INTEGER PRIMARY KEY,
  persona TEXT NOT NULL,
  signed_in INTEGER NOT NULL DEFAULT 1,
  language TEXT NOT NULL DEFAULT 'english',
  needs_legal_agreement INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS sessions(
  session_id INTEGER PRIMARY KEY AUTOINCREMENT,
  pid INTEGER NOT NULL,
  process_start INTEGER NOT NULL,
  account_id INTEGER NOT NULL,
  app_id INTEGER NOT NULL,
  started INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS items(
  item_id INTEGER PRIMARY KEY,
  app_id INTEGER NOT NULL,
  owner INTEGER NOT NULL,
  file_type INTEGER NOT NULL,
  created INTEGER NOT NULL,
  updated INTEGER NOT NULL,
  version_count INTEGER NOT NULL DEFAULT 0,
  title TEXT NOT NULL DEFAULT '',
  description TEXT NOT NULL DEFAULT '',
  visibility INTEGER NOT NULL DEFAULT 2,
  content_dir TEXT NOT NULL DEFAULT '',
  content_size INTEGER NOT NULL DEFAULT 0,
  preview_path TEXT NOT NULL DEFAULT '',
  preview_size INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS items_by_owner ON items(owner, app_id);
CREATE TABLE IF NOT EXISTS item_tags(
  item_id INTEGER PRIMARY KEY REFERENCES items(item_id),
  tags TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS item_metadata(
  item_id INTEGER PRIMARY KEY REFERENCES items(item_id),
  metadata TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS versions(
  item_id INTEGER NOT NULL REFERENCES items(item_id),
  version INTEGER NOT NULL,
  title TEXT NOT NULL,
  description TEXT NOT NULL,
  visibility INTEGER NOT NULL,
  content_dir TEXT NOT NULL,
  content_size INTEGER NOT NULL,
  preview_path TEXT NOT NULL,
  preview_size INTEGER NOT NULL,
  change_note TEXT NOT NULL,
  created INTEGER NOT NULL,
  PRIMARY KEY(item_id, version));
CREATE TABLE IF NOT EXISTS subscriptions(
  account_id INTEGER NOT NULL,
  item_id INTEGER NOT NULL REFERENCES items(item_id),
  subscribed INTEGER NOT NULL,
  PRIMARY KEY(account_id, item_id));
CREATE TABLE IF NOT EXISTS installs(
  account_id INTEGER NOT NULL,
  item_id INTEGER NOT NULL,
  version INTEGER NOT NULL,
  folder TEXT NOT NULL,
  size INTEGER NOT NULL,
  installed INTEGER NOT NULL,
  PRIMARY KEY(account_id, item_id));
CREATE TABLE IF NOT EXISTS lobbies(
  lobby_number INTEGER PRIMARY KEY AUTOINCREMENT,
  app_id INTEGER NOT NULL,
  type INTEGER NOT NULL,
  max_members INTEGER NOT NULL,
  owner INTEGER NOT NULL,
  created INTEGER NOT NULL,
  next_chat_id INTEGER NOT NULL DEFAULT 0,
  server_ip INTEGER NOT NULL DEFAULT 0,
  server_port INTEGER NOT NULL DEFAULT 0,
  server_id INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS lobby_members(
  join_order INTEGER PRIMARY KEY AUTOINCREMENT,
  lobby_number INTEGER NOT NULL,
  session_id INTEGER NOT NULL,
  account_id INTEGER NOT NULL,
  UNIQUE(lobby_number, session_id));
CREATE TABLE IF NOT EXISTS lobby_data(
  lobby_number INTEGER NOT NULL,
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY(lobby_number, key));
CREATE TABLE IF NOT EXISTS lobby_chat(
  lobby_number INTEGER NOT NULL,
  chat_id INTEGER NOT NULL,
  sender INTEGER NOT NULL,
  type INTEGER NOT NULL,
  body BLOB NOT NULL,
  PRIMARY KEY(lobby_number, chat_id));
CREATE TABLE IF NOT EXISTS notifications(
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  session_id INTEGER NOT NULL,
  callback_id INTEGER NOT NULL,
  record BLOB NOT NULL);
CREATE INDEX IF NOT EXISTS notifications_by_session ON notifications(session_id, seq);
)SQL";

// The data directory and those of its folders that exist must be private (see PrivateFolder.h).
bool FoldersArePrivate(const std::string& root) {
    // The root is always checked. Subfolders are checked only where something exists at their
    // path.
    if (!PrivateFolder::Check(root))
        return false;
    for (const char* folder : {"items", "installs", "staging"}) {
        const std::string path = root + "/" + folder;
        if (StoreFile::Exists(path) && !PrivateFolder::Check(path))
            return false;
    }
    return true;
}

// Creates a new store database at `path` whole: made beside it under a name of this process, given
// its schema, and linked into place, so no process ever sees a store.db without its tables.
// Another process that made one first wins; its database is then used.
bool CreateDatabase(const std::string& path) {
    // The process id in the name keeps processes that create the store at the same time from
    // sharing a scratch file. A leftover with the same name is removed first.
    const std::string fresh = path + ".new-" + std::to_string(ProcessIdentity::Current().Pid());
    StoreFile::Remove(fresh);
    std::string problem;
    if (!StoreFile::CreateEmpty(fresh, problem)) {
        ReportLine("cannot create " + fresh + ": " + problem);
        return false;
    }
    sqlite3* db = nullptr;
    char* error = nullptr;
    // WAL is set before the schema is written. The chain stops at the first failing call, leaving
    // `error` set by sqlite3_exec, or else the connection's own message.
    bool made =
        sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, &error) == SQLITE_OK &&
        sqlite3_exec(db, k_schema, nullptr, nullptr, &error) == SQLITE_OK;
    if (!made)
        ReportLine("cannot create the store " + path + ": " + (error ? error : sqlite3_errmsg(db)));
    // sqlite3_free and sqlite3_close accept null, so this cleanup runs on every path.
    sqlite3_free(error);
    sqlite3_close(db);
    // The file is placed only after its connection is closed. When another process already placed
    // a store.db, this also counts as made.
    made = made && StoreFile::PlaceUnlessTaken(fresh, path);
    // The scratch name is removed in every case, since placing may leave it behind.
    StoreFile::Remove(fresh);
    return made;
}

}  // namespace

Store::~Store() {
    Close();
}

bool Store::Open(const std::string& dataDirectory, bool create, bool* missing) {
    m_root = dataDirectory;
    // Trailing slashes are trimmed but a lone "/" is kept, so PathOf never doubles a separator:
    // "/data//" becomes "/data", and "store.db" gives "/data/store.db".
    while (m_root.size() > 1 && m_root.back() == '/')
        m_root.pop_back();
    const std::string databasePath = PathOf("store.db");
    const bool exists = StoreFile::Exists(databasePath);
    // `missing` is set before the create check, so a caller without create learns why it got
    // false.
    if (missing != nullptr)
        *missing = !exists;
    if (!exists && !create)
        return false;
    // The directory is made only when creating; folders already there are left as they are and
    // checked below.
    if (create && !PrivateFolder::MakeWithParents(m_root)) {
        ReportLine("cannot create the data directory " + m_root);
        return false;
    }
    // Privacy is checked before any database is made or opened. A new database is created whole,
    // so the open below always finds its tables.
    if (!FoldersArePrivate(m_root) || (!exists && !CreateDatabase(databasePath)))
        return false;
    // NOFOLLOW makes SQLite refuse a store.db that is a symbolic link.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    // sqlite3_open_v2 usually sets a handle even when it fails, so Close releases it and the
    // message can be read from it.
    if (sqlite3_open_v2(databasePath.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
        ReportLine("cannot open " + databasePath + ": " + sqlite3_errmsg(m_db));
        Close();
        return false;
    }
    // Waits up to 15 seconds for a lock another process holds before a statement gives up as busy.
    sqlite3_busy_timeout(m_db, 15000);
    if (!IsStoreDatabase(databasePath) || !Execute("PRAGMA journal_mode=WAL") ||
        !Execute("PRAGMA synchronous=NORMAL") || !Execute("PRAGMA foreign_keys=ON") || !CreateSchema() ||
        !m_changes.Open(PathOf("changes"))) {
        Close();
        return false;
    }
    // Both baselines are taken now, so the first HasNews reports only commits made after opening.
    m_seenChanges = m_changes.Read();
    m_seenDataVersion = DataVersion();
    return true;
}

// Cached statements are finalized before the connection closes. This also runs on a store that was
// never opened, since sqlite3_close accepts null.
void Store::Close() {
    for (auto& entry : m_statements)
        sqlite3_finalize(entry.second);
    m_statements.clear();
    sqlite3_close(m_db);
    m_db = nullptr;
}

bool Store::IsStoreDatabase(const std::string& path) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(m_db,
                                  "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                                  "('settings', 'accounts', 'items', 'versions')",
                                  -1, &statement, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_step(statement);
    // Only a database holding all four named tables counts: a file with three of them gives a
    // count of 3 and is refused.
    const bool complete = code == SQLITE_ROW && sqlite3_column_int(statement, 0) == 4;
    // The message is copied before sqlite3_finalize is called.
    const std::string error = sqlite3_errmsg(m_db);
    sqlite3_finalize(statement);
    if (complete)
        return true;
    // A row means the query ran, so the file is a readable database of some other kind. Corrupt or
    // not-a-database codes mean damage, and any other code is a plain read failure.
    if (code == SQLITE_ROW)
        ReportLine(path +
                   " is not the local Steam client's store (it is empty or holds another database); "
                   "move it away to set up a new store");
    else if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
        ReportLine(path + " is damaged and cannot be read as the local Steam client's store: " + error);
    else
        ReportLine("cannot read " + path + ": " + error);
    return false;
}

std::string Store::Damage() {
    sqlite3_stmt* statement = nullptr;
    std::string problem;
    // quick_check(1) returns at most one row. "ok" means nothing was found, and a check that
    // cannot run returns the connection's message as the problem.
    if (sqlite3_prepare_v2(m_db, "PRAGMA quick_check(1)", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        problem = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        if (problem == "ok")
            problem.clear();
    } else {
        problem = sqlite3_errmsg(m_db);
    }
    sqlite3_finalize(statement);
    return problem;
}

bool Store::CreateSchema() {
    // BEGIN IMMEDIATE takes the write lock first, so processes opening at the same time apply the
    // schema one after another. A failing script is rolled back and gives false.
    return Execute("BEGIN IMMEDIATE") && (Execute(k_schema) ? Execute("COMMIT") : (Execute("ROLLBACK"), false));
}

StoreStatement Store::Prepare(const char* sql) {
    // The cache is keyed by pointer: the same literal always finds its entry, while equal text at
    // another address is prepared again.
    auto found = m_statements.find(sql);
    if (found != m_statements.end())
        return StoreStatement(found->second);
    sqlite3_stmt* statement = nullptr;
    // A failed prepare is not cached, so the next call tries again. The null statement returned
    // makes every later bind and step on it fail.
    if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        ReportLine(std::string("cannot prepare a store statement: ") + sqlite3_errmsg(m_db) + " in: " + sql);
        return StoreStatement(nullptr);
    }
    // The cache owns the statement until Close. The StoreStatement only borrows it, and resets it
    // when destroyed.
    m_statements.emplace(sql, statement);
    return StoreStatement(statement);
}

bool Store::Execute(const char* sql) {
    char* error = nullptr;
    // sqlite3_exec runs every statement in `sql` in turn and stops at the first error.
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    ReportLine(std::string("store command failed: ") + (error ? error : "unknown error"));
    sqlite3_free(error);
    return false;
}

// The shared counter is read on every look. The database's data_version is read only when the
// counter moved, when no counter is open, or on every 64th look.
bool Store::HasNews() {
    const std::uint64_t changes = m_changes.Read();
    bool news = changes != m_seenChanges;
    m_seenChanges = changes;
    // With the counter unchanged, looks 1 to 63 skip the database; the 64th resets the tally and
    // compares data_version.
    if (news || !m_changes.IsOpen() || ++m_looksSinceDatabaseCheck >= k_databaseCheckInterval) {
        m_looksSinceDatabaseCheck = 0;
        const std::int64_t version = DataVersion();
        news = news || version != m_seenDataVersion;
        m_seenDataVersion = version;
    }
    return news;
}

// data_version changes when another connection commits. When it cannot be read, this returns 0.
std::int64_t Store::DataVersion() {
    auto statement = Prepare("PRAGMA data_version");
    return statement.Step() ? statement.Int(0) : 0;
}

}  // namespace steamlocal
