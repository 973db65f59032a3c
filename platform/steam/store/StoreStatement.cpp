// StoreStatement.cpp: binding, stepping and reading one prepared statement.
#include "platform/steam/store/StoreStatement.h"

#include "platform/steam/base/StandInLog.h"

#include <sqlite3.h>

namespace steamlocal {

StoreStatement::StoreStatement(sqlite3_stmt* statement) : m_statement(statement) {
    // A null statement (from a failed prepare) starts failed, so every bind, Step and Run on it
    // does nothing and reports failure.
    m_failed = m_statement == nullptr;
}

StoreStatement::~StoreStatement() {
    if (m_statement == nullptr)
        return;
    // Resetting and clearing the bindings hands the cached statement back in a fresh state for the
    // next borrower. The reset also ends a query that was only partly read.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

StoreStatement& StoreStatement::Bind(int index, std::int64_t value) {
    if (!m_failed)
        Check(sqlite3_bind_int64(m_statement, index, value));
    return *this;
}

StoreStatement& StoreStatement::Bind(int index, const std::string& text) {
    if (!m_failed)
        Check(sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
}

StoreStatement& StoreStatement::BindBlob(int index, const void* data, std::size_t size) {
    if (!m_failed)
        Check(sqlite3_bind_blob(m_statement, index, data, static_cast<int>(size), SQLITE_TRANSIENT));
    return *this;
}

StoreStatement& StoreStatement::BindNull(int index) {
    if (!m_failed)
        Check(sqlite3_bind_null(m_statement, index));
    return *this;
}

// Only ROW and DONE are normal. Any other code marks the statement failed and reports it, and
// after that Step keeps returning false.
bool StoreStatement::Step() {
    if (m_failed)
        return false;
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW)
        return true;
    if (code != SQLITE_DONE)
        Check(code);
    return false;
}

bool StoreStatement::Run() {
    // Steps through every row and discards it, so Run tells whether the statement ran to its end.
    while (Step()) {
    }
    return !m_failed;
}

std::int64_t StoreStatement::Int(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

std::string StoreStatement::Text(int column) const {
    const auto* text = sqlite3_column_text(m_statement, column);
    // The byte count is read after the text, so it gives the length of the text just returned.
    const int size = sqlite3_column_bytes(m_statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : std::string();
}

std::vector<unsigned char> StoreStatement::Blob(int column) const {
    const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    return data ? std::vector<unsigned char>(data, data + size) : std::vector<unsigned char>();
}

void StoreStatement::Check(int code) {
    if (code == SQLITE_OK)
        return;
    m_failed = true;
    // The message names the statement's connection error together with its SQL text.
    ReportLine(std::string("store statement failed: ") + sqlite3_errmsg(sqlite3_db_handle(m_statement)) +
               " in: " + sqlite3_sql(m_statement));
}

}  // namespace steamlocal
