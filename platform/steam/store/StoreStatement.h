// StoreStatement.h: one use of a prepared SQL statement of the store.
//
// Statements are prepared once per connection and cached by Store; a StoreStatement borrows one,
// binds parameters (values never become SQL text) and steps it, and resets it when it goes out of
// scope. Errors are reported once and make Step return false and Failed true.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3_stmt;

namespace steamlocal {

class StoreStatement {
public:
    explicit StoreStatement(sqlite3_stmt* statement);
    StoreStatement(const StoreStatement&) = delete;
    StoreStatement& operator=(const StoreStatement&) = delete;
    ~StoreStatement();

    // Parameters are numbered from 1.
    StoreStatement& Bind(int index, std::int64_t value);
    StoreStatement& Bind(int index, const std::string& text);
    StoreStatement& BindBlob(int index, const void* data, std::size_t size);
    StoreStatement& BindNull(int index);

    template <class... Values>
    StoreStatement& BindAll(const Values&... values) {
        int index = 1;
        (BindOne(index++, values), ...);
        return *this;
    }

    // True while a result row is ready.
    bool Step();
    // Steps to the end; true when the statement completed without error.
    bool Run();
    bool Failed() const { return m_failed; }

    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    std::vector<unsigned char> Blob(int column) const;

private:
    void BindOne(int index, std::int64_t value) { Bind(index, value); }
    void BindOne(int index, const std::string& text) { Bind(index, text); }
    template <class Number>
    void BindOne(int index, Number value) {
        Bind(index, static_cast<std::int64_t>(value));
    }

    void Check(int code);

    sqlite3_stmt* m_statement;
    bool m_failed = false;
};

}  // namespace steamlocal
