#pragma once
// One use of a prepared (cached) SQLite statement: bind parameters, step through rows. The statement
// is reset and its parameters cleared when this object goes away, ready for the next use.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace delvyn::backend {

class SqliteStatement {
public:
    SqliteStatement(sqlite3* connection, sqlite3_stmt* prepared) : db(connection), statement(prepared) {}
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    // Parameters are numbered from 1.
    SqliteStatement& Bind(int index, int64_t value);
    SqliteStatement& Bind(int index, std::string_view value);
    SqliteStatement& BindOptional(int index, const std::optional<std::string>& value);

    // True while a row is ready; throws on an error.
    bool Step();
    // Runs to the end, for statements that return no rows.
    void Run();

    int64_t Int(int column) const;
    std::string Text(int column) const;
    std::optional<std::string> OptionalText(int column) const;

private:
    void Check(int code) const;

    sqlite3* db;
    sqlite3_stmt* statement;
};

}  // namespace delvyn::backend
